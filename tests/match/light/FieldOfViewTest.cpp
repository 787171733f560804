/*
 * Checks the fan mesh against one wall: 722 vertices are a centre and 721 rim points half a degree
 * apart, measured from the origin, so the wall's top at 4 reads 4 - 5 = -1.
 */
#include "engine/physics/Physics.h"
#include "match/light/FieldOfView.h"
#include "support/RuntimeTest.h"

using namespace engine;

using FieldOfViewTest = RuntimeTest;

TEST_F(FieldOfViewTest, BuildsOneClockwiseFanThatStopsAtWallsAndThenHides) {
    const auto wall = SceneObject::Create("Terrain");
    wall->SetLayer(10);
    wall->SetPosition({5, 3.5f});
    wall->Add<Collider>(Shape::Box{});
    Step();
    const auto view = Spawn<FieldOfView>();
    view->SetOrigin({5, 5});
    Step();

    ASSERT_EQ(view->mesh.vertices.size(), 722u);
    EXPECT_NEAR(view->mesh.vertices[1].x, 3, 0.03);
    EXPECT_NEAR(view->mesh.vertices[181].y, -1, 0.03);
    EXPECT_FALSE(view->Object().IsActive());
}
