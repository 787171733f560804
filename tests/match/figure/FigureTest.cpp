/*
 * Checks how actor figures, their pets and the avatars in the interface look for given items,
 * colours and states. Figures are built on bare scene objects without a match, then changed
 * through ActorView or the animator and stepped so that the change shows. The served tables supply
 * the items and their indexes, and must be loaded before a figure is dressed.
 */
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "match/figure/ActorView.h"
#include "match/figure/AvatarLayout.h"
#include "match/figure/FigureLayout.h"
#include "match/figure/PetFigure.h"
#include "support/AppTest.h"

using namespace engine;
using EnumType::OccupationType;
using testing::ElementsAre;

namespace {

class FigureTest : public AppTest {
protected:
    FigureTest() { LoadServedTables(); }

    static XGlobal& Tables() { return *XGlobal::Instance; }

    // The pet gets a scene object of its own and is joined to the view through petRender. That has
    // to happen before UpdateView, which dresses it along with the rest.
    static Ref<ActorView> Figure(const ActorLook& look = {}, bool useHiden = false) {
        const auto view = Instantiate([] { return BuildActorFigure(*SceneObject::Create("Actor")); });
        view->petRender = BuildPetFigure(*SceneObject::Create("Pet"));
        view->UpdateView(look, useHiden);
        return view;
    }

    /// Whether each of the marks is shown: no kill, kill, dove.
    static std::vector<bool> Marks(const ActorView& view) {
        // The order is that of ShowKillsTips, and the expectations below depend on it.
        std::vector<bool> shown;
        for (const auto& tip : view.ShowKillsTips) shown.push_back(tip->IsRunning());
        return shown;
    }
};

TEST_F(FigureTest, EveryShippedItemHasItsPictures) {
    const auto check = [](const auto& table) {
        // Entry 0 must be the default item, which is how index 0 can stand for wearing nothing.
        EXPECT_EQ(table.at(0)->name, kDefaultItem);
        for (const auto& item : table) {
            EXPECT_TRUE(item->LoadIcon()) << item->name;
            // Compares two yes-or-no answers: the default item must have no sprite, and every
            // other item must have one. An icon is required of both.
            EXPECT_EQ(item->LoadSprite() == nullptr, item->name == kDefaultItem) << item->name;
        }
    };
    check(Tables().hats);
    check(Tables().skins);
    check(Tables().petDatas);
    for (const auto& suit : Tables().suitDatas) {
        EXPECT_TRUE(suit->LoadIcon() && Tables().GetSuitPrice(*suit)) << suit->name;
        // An id has to lead back to its own suit, so two suits sharing a name would fail here.
        EXPECT_EQ(suit->Id, Tables().GetSuitIdxByName(suit->name));
    }
    // Comes last so that it covers every picture loaded above.
    EXPECT_EQ(Resources::MissingCount(), 0);
}

TEST_F(FigureTest, NothingOfARemotePlayerShowsOutsideTheLight) {
    const ActorLook look{3, 1, Tables().GetHatIdxByName("hat066"), Tables().GetPetIdxByName("minipet")};
    const auto view = Figure();
    // Remote comes first and local second on the same figure, so the hiding must be taken off
    // again as well as put on.
    for (const bool remote : {true, false}) {
        view->UpdateView(look, remote);
        // Inactive parts are included, since one that is switched on later must already have the
        // right material.
        for (const auto& part : view->Object().GetAllInChildren<Drawable>(Search::IncludeInactive)) {
            EXPECT_EQ(part->material.enableHiden, remote) << part->Object().Path();
        }
        EXPECT_EQ(view->hatRender->material, FigureArt::Plumage(3, remote));
        // Checked by name because the pet was built on a separate object, not as a child of the
        // actor.
        EXPECT_EQ(view->petRender->material, FigureArt::Plumage(3, remote));
    }
}

TEST_F(FigureTest, APetWalksAndAnUnknownOneIsNone) {
    const auto view = Figure({.petIdx = Tables().GetPetIdxByName("Frog")});
    const auto animator = view->petRender->Object().Get<Animator>();
    animator->SetBool("Move", true);
    Step(2);
    EXPECT_THAT(view->petRender->GetSprite()->Name(), testing::StartsWith("Frog_walk"));

    // Indexes below zero and beyond the tables must be accepted, and an unknown pet treated as
    // none.
    view->UpdateView({.colorIdx = -1, .skinIdx = 999, .hatIdx = -5, .petIdx = 999}, false);
    Step();
    EXPECT_FALSE(view->petRender->GetSprite());
    // The animator has to be off as well: left running, it could put a walking frame back on the
    // empty renderer.
    EXPECT_FALSE(animator->IsEnabled());
}

TEST_F(FigureTest, MarksSpareAZavodarAndOutlastBeingSwallowed) {
    const auto view = Figure();
    // Two kills still give a Zavodar no kill mark, while one is enough for a Sheriff. The second
    // call replaces the first result, so only the kill mark and the dove remain.
    EXPECT_EQ(view->SetShowKill(OccupationType::Zavodar, 2), ActorView::TipsType::NoKill);
    EXPECT_EQ(view->SetShowKill(OccupationType::Sheriff, 1), ActorView::TipsType::Kill);
    view->SetDoveKill();

    view->SetVisible(false);
    // Hiding the figure takes the marks away with it but must not forget them, as the next check
    // shows.
    EXPECT_THAT(Marks(*view), ElementsAre(false, false, false));
    EXPECT_THAT(view->Object().GetAllInChildren<Drawable>(),
                testing::Each(testing::Truly([](const auto& part) { return !part->IsRunning(); })));
    view->SetVisible(true);
    EXPECT_THAT(Marks(*view), ElementsAre(false, true, true));

    // Only the dove's mark is dropped; the kill mark returns when the figure is shown again.
    view->ClearKillTips();
    view->SetVisible(true);
    EXPECT_THAT(Marks(*view), ElementsAre(false, true, false));
}

TEST_F(FigureTest, ComesBackFromAVentAndDiesInOne) {
    const auto view = Figure();
    const auto size = [&] { return view->bodyRender->Bounds().Size().y; };
    const float fullSize = size();
    // The living return goes first, because the ghost state set in the second round is not taken
    // back.
    for (const bool dies : {false, true}) {
        view->animator->SetTrigger("Invent");
        RunFor(1);
        // Inside the vent the body has shrunk to no height, so the checks below tell whether it
        // grew back, either as a torso or as a ghost.
        EXPECT_NEAR(size(), 0, 0.01);
        dies ? view->animator->SetBool("Ghost", true) : view->animator->SetTrigger("Outvent");
        RunFor(1);
        EXPECT_NEAR(size(), fullSize, 0.15);
        EXPECT_EQ(view->bodyRender->GetSprite()->Name(), dies ? "ghost" : "torso");
    }
    // The layer is set on the root alone and must have reached the hat after a step.
    view->Object().SetLayer(20);
    Step();
    EXPECT_EQ(view->hatRender->Object().Layer(), 20);
}

TEST_F(FigureTest, AnAvatarFitsItsRectangleAndRepaintsItsHat) {
    const Ref<ActorAvatarView> avatar = Instantiate([] {
        return Ref<ActorAvatarView>(
            BuildActorAvatar(Node::Canvas("Ui"), "Avatar", {.size = {400, 350}}, {AvatarFraming::WithPet}));
    });
    // No skin is given, and the default pet has no picture, so its shadow must not be shown
    // either.
    avatar->UpdateView(nullptr, Tables().GetEquip_Hat("hat044"), Tables().GetEquip_Pet(kDefaultItem));
    avatar->SetColor(5);
    Step();
    EXPECT_EQ(avatar->hatImg->material, FigureArt::Plumage(5));
    EXPECT_FALSE(avatar->petShadowImg->IsRunning());
    // The stage is scaled by width: 400 divided by the width of the shown area. The height of 350
    // does not decide it here.
    EXPECT_NEAR(avatar->stage->LocalScale().x, 400 / avatar->shownArea.Size().x, 0.001);
}

} // namespace
