/*
 * Drops bodies into a running Box2D world and compares where they come to rest, their mass and the
 * logged errors with values worked out by hand. The test fixture gives each test a stage and a
 * world whose single wall serves as the floor. Shape files are written to disk as XML and read
 * back through the loader, so parsing is exercised together with the simulation. Sprites use stage
 * units and bodies use metres, at 32 units to the metre.
 */
#include "engine/files/Files.h"
#include "physics/Bodies.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace physics;

constexpr float kFloorTop = 100;
constexpr const char* kCrate = "Hidden_fire.png";  // 40 units square

// `more` lands inside the same dict, which lets a caller add keys such as friction to this one
// fixture.
std::string fixture(const std::string& kind, std::initializer_list<int> numbers, const std::string& more = "") {
    std::string xml = "<dict><key>body</key><string>cart</string><key>" + kind + "</key><array>";
    for (int number : numbers) xml += fmt::format("<real>{}</real>", number);
    return xml + "</array>" + more + "</dict>";
}

struct Physics : Test {
    Physics() { addWall(*world, {{0, 0}, {1024, kFloorTop}}); }

    Shapes load(const std::string& fixtures, const std::string& file = "shapes.plist") {
        const std::string path = files().writablePath(file);
        writeFile(path, "<plist><array>" + fixtures + "</array></plist>");
        return loadShapes(path);
    }

    EmptyStage stage;
    World* world = stage.root->add(World::create());
};

TEST_F(Physics, ABoxFallsOntoAWallAndItsSpriteFollows) {
    const auto [sprite, body] = addBox(*world, kCrate, {320, 640});
    EXPECT_EQ(body->GetPosition(), b2Vec2(10, 20));
    body->SetAngularVelocity(radians(90));

    stage.wait(1);
    // In one second a body falls 4.9 m, or 156.8 units, which puts the sprite near y = 483.2.
    EXPECT_THAT(sprite->position(), IsNear(Vec2(320, 640 - 4.9f * 32), 4));
    // Box2D counts angles counter-clockwise and the sprite clockwise, hence the minus.
    EXPECT_NEAR(sprite->rotation(), -90, 0.1);

    stage.wait(5);
    EXPECT_NEAR(sprite->box().min.y, kFloorTop, 1);

    sprite->removeFromParent();
    stage.wait(0.1);
    // The wall's body is the one that remains.
    EXPECT_EQ(world->simulation().GetBodyCount(), 1);
}

TEST_F(Physics, ABodyFromLoadedShapesStandsOnThem) {
    const std::string wheel = "<key>friction</key><real>0.75</real>";
    // The four corners are in crossing order, yet the mass below expects the full 100 by 20
    // rectangle.
    const Shapes shapes = load(fixture("polygon", {-50, -10, 50, 10, 50, -10, -50, 10}) +
                               fixture("circle", {-40, -30, 15}, wheel) + fixture("circle", {40, -30, 15}, wheel));
    const auto [sprite, body] = addShapedBody(*world, shapes, "cart", kCrate, {500, 300});
    stage.wait(4);
    // A wheel's centre is 30 below the origin and its radius is 15, so the origin rests 45 above
    // the floor.
    EXPECT_THAT(sprite->position(), IsNear(Vec2(500, kFloorTop + 45), 1));
    // Multiplying by 32 twice turns square metres into square units: 2000 + 1413.7 at density 1.
    EXPECT_NEAR(body->GetMass() * 32 * 32, 100 * 20 + 2 * b2_pi * 15 * 15, 1);
    EXPECT_EQ(body->GetFixtureList()->GetFriction(), 0.75f);
    EXPECT_THAT(stage.errors(), IsEmpty());

    EXPECT_EQ(addShapedBody(*world, shapes, "boat", kCrate, {}).body, nullptr);
    EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr("boat")));
}

TEST_F(Physics, ADamagedShapeFileIsOneLogLineAndNoShapes) {
    const std::string damages[] = {"<dict>",
                                   fixture("star", {0, 0, 5}),
                                   fixture("circle", {0, 0}),
                                   fixture("circle", {0, 0, 0}),
                                   fixture("circle", {9000000, 0, 5}),
                                   fixture("circle", {0, 0, 5}, "<key>density</key><real>-1</real>"),
                                   fixture("polygon", {}),
                                   fixture("polygon", {0, 0, 10, 10, 20, 20}),
                                   fixture("polygon", {5, 5, 5, 5, 5, 5}),
                                   fixture("polygon", {0, 0, 10, 0, 10, 10, 0})};
    for (int number = 0; const std::string& damage : damages) {
        // A damaged file is logged once a run, so each of these has a file of its own.
        const std::string file = fmt::format("shapes {}.plist", ++number);
        stage.forgetHistory();
        // The good circle in front would load by itself, so an empty result shows that one bad
        // entry rejects the whole file.
        EXPECT_THAT(load(fixture("circle", {0, 0, 5}) + damage, file), IsEmpty()) << damage;
        EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr(file))) << damage;
    }
}

}  // namespace
}  // namespace test
