/*
 * Puts up the furniture and then the things, each at its own point and depth, and returns the
 * things as one collection. Depth decides what covers what: the closets stand at 2, the sofa and
 * the stick at 4, most things at 5 and the desk at 7.
 */
#include "Classes/trip/Bedroom.h"

namespace game::trip {
namespace {

// Entry n - 1 belongs to picture n, so thing 1 lies at {115, 313}. An entry inserted in the middle
// would shift the home of each later thing, while depthOf would still go by the old numbers.
constexpr Vec2 home_points[kThingCount] = {
    {115, 313}, {366, 335}, {47, 310},  {348, 169}, {264, 189}, {144, 372}, {317, 629}, {970, 635}, {780, 317},
    {192, 635}, {210, 634}, {236, 634}, {965, 335}, {213, 553}, {220, 336}, {855, 511}, {304, 340}, {146, 251},
    {955, 568}, {863, 569}, {370, 255}, {909, 638}, {838, 615}, {525, 408}, {200, 701}, {249, 704}, {320, 699},
    {342, 57},  {9, 166},   {133, 193}, {174, 100}, {237, 28},  {973, 508}, {7, 86},    {121, 154}, {875, 336},
    {244, 261}, {235, 466}, {886, 451}, {843, 448}, {309, 257}, {965, 451}, {14, 29},   {967, 388}, {196, 483},
    {311, 397}, {216, 397}, {316, 482}, {318, 554}, {114, 30},  {869, 386}};

int depthOf(int thing) {
    switch (thing) {
        case 8:
        case 22:
        case 23:
        case 25:
        case 26:
        case 27: return 1;  // on top of the closets, behind their rims
        case 15: return 2;  // behind the sofa's arm
        default: return 5;
    }
}

}  // namespace

Things furnishBedroom(Node* layer) {
    addSprite(layer, "trip_backgrounds_ipad.png", kScreenCentre, 1);
    addSprite(layer, "trip_closet_front.png", {272, 499}, 2);
    addSprite(layer, "trip_closet_site.png", {909, 460}, 2);
    addSprite(layer, "trip_sofa.png", {108, 292}, 4);
    addSprite(layer, "trip_stick.png", {430, 437}, 4);
    addSprite(layer, "trip_desk.png", {789 + I5_Width, 138}, 7);

    Things things(0.4f);
    for (int number = 1; number <= kThingCount; ++number) {
        things.add(layer, kThingPictures, home_points[number - 1], depthOf(number));
    }
    return things;
}

}  // namespace game::trip
