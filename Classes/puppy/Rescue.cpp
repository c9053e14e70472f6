/*
 * Builds the shared stage and keeps the state by which the treatments take turns. Whether a tool
 * can be taken follows from two things together: the shared tool state and the opacity of the
 * tool's icon. At first the trimmer alone is lit; cutting the branch lights the others, and a
 * finished tool is dimmed again.
 */
#include "Classes/puppy/Rescue.h"

namespace game::puppy {
namespace {

constexpr int kOffered = 255;
constexpr int kDimmed = 150;

struct Slot {
    float height;
    const char* icon;
    Vec2 iconPlace;
};

// Indexed by the value of Tool, so the rows must keep that enum's order.
constexpr std::array<Slot, kToolCount> kSlots{{{660, "Puppy_scissors_icon.png", {58, 62}},
                                               {540, "Puppy_tweezers_icon.png", {67, 62}},
                                               {420, "Puppy_magnifier_icon.png", {58, 53}},
                                               {300, "Puppy_xray_icon.png", {55, 50}},
                                               {178, "Puppy_bandaid_icon.png", {55, 50}}}};

constexpr std::array kPraise{"GOOD JOB .mp3", "HO THAT'S COOL.mp3", "VERY GOOD .mp3", "VERY NICE .mp3"};

}  // namespace

Rescue::Rescue(Level& scene, std::function<void(float wait)> onTreated)
    : scene(scene),
      treated(std::move(onTreated)),
      particles(scene.add(ParticleSetup::create(), 1000)),
      background(scene.add(Layer::create())),
      puppy(scene),
      toolPanel(addSprite(&scene, "Puppy_panel.png", {106, 416}, 3)),
      targetProbe(addHiddenSprite(&scene, "fire.png", {485, 426}, 51)),
      tipProbe(addHiddenSprite(&scene, "fire.png", {734, 291}, 51)),
      cover_(addHiddenSprite(&scene, "VoteView_BlackBGipad _1.png", kScreenCentre, 99)),
      progress_(ProgressBadge::stacked(&scene, {835, 704}, 13, "SpaView_Empty_outer_stageButton.png")) {
    addSprite(background, "Puppy_sky_ipad.png", kScreenCentre);
    addSprite(background, "Puppy_backgrounds_ipad.png", kScreenCentre);
    targetProbe->setScale(2);
    for (HintAnimation*& hint : hints_) hint = scene.add(HintAnimation::create(), 100);
    for (int i = 0; i < kToolCount; ++i) {
        slots_[i] = addSprite(&scene, "Puppy_icon.png", {106, kSlots[i].height}, 3);
        icons_[i] = addSprite(slots_[i], kSlots[i].icon, kSlots[i].iconPlace);
        icons_[i]->setOpacity(kDimmed);
    }
    icon(Tool::Trimmer)->setOpacity(kOffered);
}

// Meant for one call, when the branch is cut. A later call would light the icons of finished
// treatments as well and let them be taken again.
void Rescue::offerTools() {
    for (Tool tool : {Tool::Tweezers, Tool::Magnifier, Tool::XRay, Tool::BandAid}) icon(tool)->setOpacity(kOffered);
}

// take() hid the icon, and a treatment that reaches its end is not released, so the icon has to be
// shown again here.
void Rescue::retire(Tool tool) {
    icon(tool)->setVisible(true);
    icon(tool)->setOpacity(kDimmed);
}

// The opacity is the record of what is on offer, so an icon at any value but 255 cannot be taken.
// While a tool is InHand or Busy, neither needed state holds and nothing is offered.
bool Rescue::isOffered(Tool tool) const {
    const ToolState needed = tool == Tool::Trimmer ? ToolState::Trapped : ToolState::Free;
    return tool_state == needed && icon(tool)->opacity() == kOffered;
}

void Rescue::hideButtons() {
    park(scene.arrows());
    scene.hideUI();
}

void Rescue::showButtons() {
    scene.arrows()->setPosition({0, 0});
    scene.showUI();
}

void Rescue::openOverlay() {
    scene.arrows()->setEnabled(false);
    // The cover's visibility is also what isOverlayOpen() reports.
    cover_->setVisible(true);
}

void Rescue::closeOverlay() {
    scene.arrows()->setEnabled(true);
    cover_->setVisible(false);
}

void Rescue::aimAt(Vec2 point) {
    targetProbe->stopActions();
    targetProbe->setPosition(point);
}

// Both ends are included: 0 and 5 hide six hints.
void Rescue::hideHints(int first, int last) {
    for (int number = first; number <= last; ++number) hint(number)->HideRoundHint();
}

void Rescue::Appreciation_Sound() {
    playOneOf(kPraise);
}

}  // namespace game::puppy
