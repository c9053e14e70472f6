/*
 * Builds the results poster and plays its show. The constructor picks one of two podium tables by
 * kind and hangs everything on one layer at scale 0, so the poster is complete before it is seen.
 * random_position deals the pictures to slots; present grows the layer, sets off Star_Fill and
 * shrinks the layer again. The camera and the close button work on that same layer. The stage is
 * shared with the voting: its background carries the chimes and the camera's cool-down.
 */
#include "Classes/vote/Results.h"

#include "Classes/app/TextLookup.h"
#include "Classes/toolkit/ProgressBadge.h"

namespace game::vote {

struct Podium {
    struct Medal {
        Vec2 position;
        float scale;
    };

    const char* background;
    const char* contestantPictures;
    float contestantScale;
    // Slots are not in order of place: a picture's place is that of the medal drawn beneath it. In
    // the decoration podium the second slot, {504, 296}, stands over the fourth medal at {505,
    // 222}, and the fourth slot over the second medal.
    std::array<Vec2, kContestants> slots;
    /// First to fourth.
    std::array<Medal, kContestants> medals;
    /// The contestants' numbers, slot by slot. One order is drawn.
    int orders[4][kContestants];
};

namespace {

constexpr Podium kDressUpPodium{
    .background = "VoteView_contestpopUp_back.png",
    .contestantPictures = "Contest_char_%d.png",
    .contestantScale = 0.7f,
    .slots = {{{505, 467}, {668, 451}, {355, 444}, {236, 437}}},
    .medals = {{{{518, 261}, 1.0f}, {{675, 255}, 0.8f}, {{362, 259}, 0.7f}, {{244, 254}, 0.6f}}},
    .orders = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}},
};

constexpr Podium kDecorationPodium{
    .background = "vote_decorationpopUp_back.png",
    .contestantPictures = "VoteView_Designing0%d.png",
    .contestantScale = 0.48f,
    .slots = {{{503, 515}, {504, 296}, {279, 392}, {722, 392}}},
    .medals = {{{{499, 453}, 0.8f}, {{716, 323}, 0.7f}, {{270, 316}, 0.65f}, {{505, 222}, 0.5f}}},
    .orders = {{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 3, 2, 1}},
};

struct Rating {
    std::array<float, 3> stars;
    int chimes;
    float chimeSeconds;
};

// The chimes count the stars that are at least partly filled: 100, 50, 0 rings twice. Change the
// two together.
constexpr Rating kRatings[] = {
    {{100, 0, 0}, 1, 2}, {{100, 50, 0}, 2, 1}, {{100, 100, 0}, 2, 1}, {{100, 100, 50}, 3, 1}, {{100, 100, 100}, 3, 1},
};

constexpr Vec2 kTwinkles[] = {{267, 231}, {340, 277}, {497, 304}, {698, 226}, {278, 676}, {568, 692}};
constexpr Vec2 kStars[] = {{380, 144}, {509, 144}, {641, 144}};
constexpr Colour kTitleGold{255, 215, 0};

}  // namespace

Results::Results(Node& scene, const Stage& stage)
    : ScenePart(scene),
      stage_(stage),
      podium_(stage.kind == Kind::DressUp ? kDressUpPodium : kDecorationPodium),
      results_layer(addLayer(&scene, kInPlace, 0, 11)) {
    addSprite(results_layer, podium_.background, kScreenCentre);
    addContestants();
    addSprite(results_layer, "VoteView_contest-resultsBanner.png", {521, 634});
    addText(results_layer, QelMultiLanguageString("Contest Results!"), 50, {524, 678}, kTitleGold);
    addButtons();
    addMedals();
    addStars();
    addBottomBar();
}

void Results::addContestants() {
    for (int i = 0; i < kContestants; ++i) {
        contestants_[i] = addSprite(results_layer, numbered(podium_.contestantPictures, i + 1), podium_.slots[i]);
        contestants_[i]->setScale(podium_.contestantScale);
        contestants_[i]->setVisible(stage_.kind == Kind::Decoration);
    }
}

void Results::addButtons() {
    closeButton_ = addSprite(results_layer, "SpaView_Close.png", {940, 697});
    // Hung by its upper right corner: centred, its cross would lie under the home button.
    closeButton_->setAnchor({0.95f, 0.9f});
    camera_ = addSprite(results_layer, "VoteView_camera.png", {872, 127});
    // addBottomBar appends to this list, so it has to run later: this assignment would drop its
    // nodes.
    leftOutOfPhotos_ = {closeButton_, camera_};
}

void Results::addMedals() {
    for (int place = 0; const auto& [position, scale] : podium_.medals) {
        addSprite(results_layer, numbered("VoteView_coin0%d.png", ++place), position)->setScale(scale);
    }
}

void Results::addStars() {
    for (Vec2 position : kTwinkles) addSprite(results_layer, "VoteView_contest-results_star.png", position);
    for (int i = 0; i < std::ssize(kStars); ++i) {
        addSprite(results_layer, "VoteViewstar_Back.png", kStars[i]);
        starFills_[i] = addBar(results_layer, "VoteView_starInner.png", kStars[i]);
    }
}

// An ornament: its bar never fills.
void Results::addBottomBar() {
    leftOutOfPhotos_.insert(leftOutOfPhotos_.end(),
                            {addSprite(results_layer, "VoteView_progressBack.png", {207, 125}),
                             addBar(results_layer, "VoteView_progress_barInner.png", {207, 125}),
                             addSprite(results_layer, "Voteview_inner_stageButton.png", {140, 121}),
                             addSprite(results_layer, "Voteview_outer_stageButton.png", {138, 123}),
                             addSprite(results_layer, "Voteview_Empty_outer_stageButton.png", {139, 123})});
}

void Results::random_position() {
    // The medals stay and the pictures move. With the order 2, 3, 4, 1, contestant 2 goes to slot
    // 0 and contestant 1 to slot 3. A row must name each contestant once, or one of them would be
    // left where it stood.
    for (int slot = 0; int number : randomOf(podium_.orders)) {
        contestants_[number - 1]->setPosition(podium_.slots[slot++]);
    }
}

void Results::present() {
    for (Sprite* contestant : contestants_) contestant->setVisible(true);
    stage_.particles->ResetParticle(Burst::Tool, {505, 512}, 2.6f);
    results_layer->run(
        sequence(delay(0.6f), scaleTo(0.5f, 1), repeat(3, throb(0.5f, 0.9f, 1)), delay(1), scaleTo(0.5f, 0)));
    // The dimming grows in step with the poster, from 0.6 to 1.1 seconds, and starts to shrink at
    // 5.1.
    stage_.dark_layer->run(sequence(delay(0.6f), scaleTo(0.5f, 1), delay(4), scaleTo(0.5f, 0)));
    after(1.0f, &Results::Star_Fill);
}

void Results::Star_Fill() {
    const Rating& rating = randomOf(kRatings);
    for (int i = 0; i < std::ssize(starFills_); ++i) {
        // Each star waits for the one before: they fill from 0 to 0.5, 0.5 to 1 and 1 to 1.5
        // seconds. The first chime comes as the first star is done.
        starFills_[i]->run(sequence(delay(0.5f * i), progressTo(0.5f, rating.stars[i])));
    }
    stage_.background->run(
        sequence(delay(0.5f), repeat(rating.chimes, SoundAction::create("particle 1.mp3", rating.chimeSeconds))));
}

// The background's opacity is the camera's cool-down.
bool Results::cameraHolds(Vec2 point) const {
    // Any scale but 0 counts as being on show, so the camera also answers while the poster grows
    // or shrinks.
    return camera_->holds(point) && results_layer->scale().x != 0 && isReady(stage_.background);
}

void Results::takePhoto() {
    stage_.background->setOpacity(kUsed);
    // Stopping the background's actions within these two seconds would leave the camera used up.
    stage_.background->run(readyAfter(2));
    pressShutter(camera_);
    RenderTexture photo(My_ScreenSize);
    expose(photo);
    sendToGallery(photo);
}

void Results::expose(RenderTexture& photo) {
    // At full size wherever it is in its throbbing, or the photograph would have a black border.
    const Vec2 scale = results_layer->scale();
    results_layer->setScale(1);
    // Afterwards each control is made visible whatever it was before, so nothing that has to stay
    // hidden may join the list.
    for (Node* control : leftOutOfPhotos_) control->setVisible(false);
    photo.paint([this](Painter& painter) { painter.draw(results_layer); });
    for (Node* control : leftOutOfPhotos_) control->setVisible(true);
    results_layer->setScale(scale);
}

void Results::close() {
    // This makes closeButtonHolds false, so a second tap does nothing. The scene's own timers run
    // on: VoteView leaves when its time comes, not when the poster is closed.
    useUp(closeButton_);
    closeButton_->run(throb(0.2f, 0.9f, 1));
    for (Layer* part : {results_layer, stage_.dark_layer}) {
        runInstead(part, scaleTo(0.5f, 0));
    }
}

}  // namespace game::vote
