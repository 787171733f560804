/*
 * Lets a test play the real client in the lobby while other accounts act on the client's local
 * server. `Arrive` comes first, because the peers connect through the running client and `MyId`
 * reads its player data.
 */
#pragma once

#include "engine/widgets/InputField.h"
#include "protocol/Account.pb.h"
#include "protocol/Social.pb.h"
#include "server/Server.h"
#include "server/TestClient.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

/// The lobby, with bare peers on the same gate.
class SocialTest : public PlayTest {
protected:
    void Arrive() {
        Launch();
        Lobby::Arrive(driver);
    }

    static PlayerDataManager& Player() { return *PlayerDataManager::ins; }
    static int64_t MyId() { return Player().roleData.AccountID; }

    TestClient Peer(const std::string& name, int headIndex = 0) {
        // The peer is handed a way to step the client, whose local server has to answer it. That
        // callback holds this fixture, so a peer must not be used once `client` is gone.
        TestClient peer = TestClient::LoggedIn(client->LocalServer().RealmAddress(), [this] { client->Step(); }, name);
        C2G_Rename rename;
        rename.set_name(name);
        peer.Send(rename);
        C2G_ChangeAvatar head;
        head.set_avatarid(headIndex);
        peer.Send(head);
        peer.Sync();
        return peer;
    }

    /// Also puts the new fan's toast away.
    void FollowMe(TestClient& peer) {
        C2G_MakeFriendReq follow;
        follow.set_targetaccountid(MyId());
        peer.Call<G2C_MakeFriendAck>(follow);
        driver.Run(0.5);
        // The toast is closed only if it is up after half a second, as a click needs something to
        // hit.
        if (IsShown("IdolTips")) Press("IdolTips/Close");
    }

    /// Clicks, and lets the animation and the gate's answer pass.
    void Press(std::string_view name) {
        driver.Click(name);
        driver.Run(0.5);
    }

    void Fill(std::string_view field, const std::string& text) {
        // The field is emptied first, so that what is typed doesn't join an older text.
        Driver::FindShown(field)->Get<InputField>()->SetText({});
        driver.Click(field);
        driver.Type(text);
    }

    static std::string TextOf(std::string_view name) { return Driver::TextOf(name); }
};
