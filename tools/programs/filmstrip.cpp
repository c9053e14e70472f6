// Draws a skeleton's motions with the game's renderer: one row for each, from its start to its end.
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "Classes/toolkit/SkeletonHelpers.h"
#include "Classes/toolkit/Toolkit.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/RenderTexture.h"
#include "tools/harness/CommandLine.h"

using namespace game;
using namespace harness;

namespace {

constexpr const char* kUsage =
    "filmstrip SKELETON OUT.png [ANIMATION...] [--frames N] [--height PIXELS] [--assets DIR]\n"
    "          [--hide SLOT_TEXT] [--show SLOT_TEXT,...]";

void dress(Skeleton* figure, const CommandLine& line) {
    HideSlotSubStr(figure, line.text("--hide", "Red_Part"));
    // Without --show the stream is empty and the loop body never runs; "a,b" gives two passes, one
    // for each text.
    std::istringstream shown(line.text("--show", ""));
    for (std::string text; std::getline(shown, text, ',');) ShowSlotSubStr(figure, text);
}

int draw(const CommandLine& line) {
    if (line.words.size() < 2) throw BadUsage{};
    HeadlessGame game(line.launch());
    Node* stage = director().runningScene()->add(Layer::create());
    const Skeleton* model = addSkeleton(stage, line.words[0], kParked);
    // The first word is the skeleton and the second the output path, so motion names start at the
    // third.
    std::vector<std::string> motions(line.words.begin() + 2, line.words.end());
    if (motions.empty()) {
        for (const Animation& animation : model->data().animations) motions.push_back(animation.name);
    }

    // At least two columns, because the time scale below divides by columns - 1.
    const int columns = std::max<int>(2, line.number("--frames", 8));
    const Rect room = Rect::around(model->contentBounds().centre(), model->contentBounds().size() * Vec2{1.4f, 1.2f});
    // Must come before the scale, which divides by the height of this area.
    if (!room.hasArea()) throw std::runtime_error("Cannot load the skeleton " + line.words[0]);
    const float scale = line.number("--height", 260) / room.height();
    const Vec2 cell = room.size() * scale;

    RenderTexture sheet(cell * Vec2{columns, motions.size()});
    sheet.clear({201, 226, 238});
    for (std::size_t row = 0; row < motions.size(); ++row) {
        const float seconds = GetAnimationDuration(model, motions[row]);
        // y grows upwards, so the first motion gets the highest row: with three motions, row 0
        // starts two cells up.
        const float bottom = cell.y * (motions.size() - 1 - row);
        for (int column = 0; column < columns; ++column) {
            // Taking off the scaled room.min puts the lower left corner of the room, not the
            // skeleton's origin, on the corner of the cell.
            Skeleton* figure = addSkeleton(stage, line.words[0], Vec2{cell.x * column, bottom} - room.min * scale);
            figure->setScale(scale);
            dress(figure, line);
            figure->play(motions[row]);
            // Speeds the figure up so that a single frame's wait carries it to this column's
            // moment. For a 2 s motion in 8 columns, column 0 stays at 0 s and column 7 reaches 2
            // s.
            figure->setTimeScale(seconds * column / (columns - 1) / kFrameSeconds);
            game.wait(kFrameSeconds);
            // Figures stay on the stage until the sheet is painted, so without this the waits for
            // later columns would move the ones already posed.
            figure->clearTracks();
        }
        addText(stage, fmt::format("{}  {:.2f} s", motions[row], seconds), 16, {4, bottom + cell.y}, kBlack)
            ->setAnchor({0, 1});
    }
    sheet.paint([&](Painter& painter) { painter.draw(stage); });
    for (const std::string& error : game.errors()) fmt::print(stderr, "error: {}\n", error);
    // The write comes first in the condition, so the image is still attempted when the game logged
    // errors; either failure makes the result 1.
    return writeFile(line.words[1], sheet.image().toPng()) && game.errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(argc, argv, kUsage, draw);
}
