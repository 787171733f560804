/*
 * Takes two players from a first search to a friendship that survives a restart of the server.
 * Each is steered by text commands, and because one player's action reaches the other through the
 * server, the checks run a game in short slices and read its screen again until the text arrives.
 * The test has two halves on one server folder: in the first Ann finds, follows, writes to and
 * invites Bob, and in the second a new server and a new client must still know of it.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "support/RemotePlayer.h"

namespace {

// Each try runs the game for 0.1 seconds, so a wait gives up after about 20.
constexpr int kTries = 200;

/// Lets a menu finish opening, or the gate answer.
void Press(RemotePlayer& player, const std::string& name) {
    player.Click(name);
    player.Do("run 0.3");
}

// Looks for the text anywhere in what the object reads, so whatever stands around it does not
// matter.
testing::AssertionResult ComesToRead(RemotePlayer& player, const std::string& name, const std::string& text) {
    player.Do("wait " + name);
    for (int i = 0; i < kTries; ++i) {
        if (player.TextOf(name).find(text) != std::string::npos) return testing::AssertionSuccess();
        player.Do("run 0.1");
    }
    return testing::AssertionFailure() << name << " reads " << player.TextOf(name);
}

/// The name that the player was given.
std::string Arrive(RemotePlayer& player) {
    player.Do("wait PlayerInfo");
    // PlayerInfo can be shown while its Id is still blank. Running out of tries raises no failure
    // here, and the name is returned as it then stands.
    for (int i = 0; i < kTries && player.TextOf("PlayerInfo/Id").empty(); ++i) player.Do("run 0.1");
    return player.TextOf("PlayerInfo/Name/Window/Text");
}

/// The lines of the player's log at error level, but for those of its save files.
std::vector<std::string> ErrorLines(const RemotePlayer& player) {
    std::vector<std::string> errors;
    std::istringstream log(engine::ReadFile(player.DataFolder() / "quillmoor.log").value_or(""));
    for (std::string line; std::getline(log, line);) {
        if (line.find(" E ") != std::string::npos && line.find(R"({"Account":)") == std::string::npos)
            errors.push_back(line);
    }
    return errors;
}

} // namespace

TEST(TwoFriends, FindEachOtherChatMeetInARoomAndOutliveTheServer) {
    // Declared outside the block below, so the folder outlives the first server and the second
    // starts on what that one wrote.
    const TempFolder serverData;
    {
        ServerProcess server(serverData.Path());
        RemotePlayer ann(server.Url(), "ann"), bob(server.Url(), "bob");
        const std::string annName = Arrive(ann), bobName = Arrive(bob), bobId = bob.TextOf("PlayerInfo/Id");
        const std::string annId = ann.TextOf("PlayerInfo/Id");

        Press(ann, "BTN_FRIEND");
        Press(ann, "AddFriend");
        ann.Do("type " + bobId);
        Press(ann, "FindFriend/Panel/Search");
        Press(ann, "PlayerRow");
        EXPECT_TRUE(ComesToRead(ann, "OtherPlayerCard", bobId));
        Press(ann, "OtherPlayerCard/Wrapper/Follow");
        Press(bob, "IdolTips/BtnOk");
        Press(ann, "OtherPlayerCard/Wrapper/Close");
        for (int i = 0; i < 2; ++i) Press(ann, "FriendMenu/Wrapper/Close");

        for (const char* control : {"ChatBar", "Tabs/Friend"}) Press(ann, control);
        EXPECT_TRUE(ComesToRead(ann, "Partner", bobName + "\nOnline"));
        Press(ann, "Input/Words");
        ann.Do("type no shit");
        for (const char* control : {"Input/Emoji", "Emoji3", "Input/Send", "ChatPanel/Panel/Close"})
            Press(ann, control);
        EXPECT_TRUE(ComesToRead(bob, "ChatBar/Unread", "1"));
        for (const char* control : {"ChatBar", "Tabs/Friend"}) Press(bob, control);
        // The four-letter word must arrive as four asterisks, with the "no" before it untouched.
        EXPECT_TRUE(ComesToRead(bob, "OtherLine", "no ****XX"));
        Press(bob, "OtherLine/Head");
        EXPECT_TRUE(ComesToRead(bob, "OtherPlayerCard", annName));
        Press(bob, "OtherPlayerCard/Wrapper/Close");

        for (const char* control : {"BTN_CREATE", "Create", "InviteFriendIF"}) Press(ann, control);
        // Creating a room is enough to change Ann's status for Bob, though no match has begun.
        EXPECT_TRUE(ComesToRead(bob, "Partner", "In a match"));
        ann.Do("type " + annId); // Nobody can be invited who is in the room already, and the inviter is told.
        Press(ann, "BtnInvite");
        EXPECT_TRUE(ComesToRead(ann, "Tip", "can't join your room"));
        Press(ann, "InviteFriendIF");
        ann.Do("type " + bobId);
        Press(ann, "BtnInvite");
        Press(bob, "InviteGame/BtnOk");
        ann.Do("wait " + bobName); // An actor's object bears its player's name.
        bob.Do("wait " + annName);
        for (RemotePlayer* player : {&ann, &bob}) EXPECT_EQ(player->Do("stats")["errors"], 0);
        EXPECT_THAT(ErrorLines(ann), testing::IsEmpty()) << "a delivered invitation is no error";
    }

    ServerProcess server(serverData.Path());
    RemotePlayer ann(server.Url(), "ann");
    Arrive(ann);
    Press(ann, "BTN_FRIEND");
    // Bob has no client in this half, so his row cannot say Online.
    EXPECT_TRUE(ComesToRead(ann, "PlayerRow", "Just now"));
    Press(ann, "Tabs/Fans");
    // Ann has a fan because Bob answered IdolTips with BtnOk in the first half.
    EXPECT_TRUE(ComesToRead(ann, "PlayerRow", "Following"));
}
