/*
 * Checks the chat from the text helpers up to the whole panel. The first tests call the bar's
 * line, the emoji table and the picture's placing directly, without a client. The `ChatMenu` tests
 * run a client in the lobby, with further clients as the other players: a peer's line goes through
 * the server to the bar, the list and the unread count, and the player's own goes from the input
 * field through the filter and the cut. What was sent is read from `chatWorldDatas`, what is seen
 * from the widgets.
 */
#include "engine/text/Markup.h"
#include "engine/widgets/ScrollView.h"
#include "social/chat/EmojiText.h"
#include "social/chat/UIMenuChat.h"
#include "support/LogCapture.h"
#include "support/SocialTest.h"

using testing::ElementsAre, testing::HasSubstr, testing::Key, testing::Not;

namespace {

struct ChatMenu : SocialTest {
    ChatMenu() { Arrive(); }

    // Sends a line as another player and gives this client 0.2 seconds to receive it. Only a
    // friend line names a target, which is this player.
    void Say(TestClient& peer, int channel, const std::string& words) {
        C2G_TalkTo line;
        line.set_type(channel);
        line.set_words(words);
        if (channel == UIMenuChat::kFriend) line.set_targetaccountid(MyId());
        peer.Send(line);
        peer.Sync();
        driver.Run(0.2);
    }

    void Write(const std::string& words) {
        Fill("Input/Words", words);
        Press("Input/Send");
    }

    // Needs the chat panel to be open, because the button is looked up among the shown widgets.
    static bool CanSend() { return Driver::FindShown("Input/Send")->Get<Button>()->IsInteractable(); }
};

} // namespace

TEST(ChatBarLine, IsCutToTheBarAndNeverMarkup) {
    ChatData line{.friendData = std::make_shared<C_FriendData>()};
    line.friendData->set_name("<b>Tom</b>");
    // Thirty letters keep 25 and gain dots, and ten ideographs keep nine, while exactly nine stay
    // whole. Ten emoji codes are 30 characters of raw text but are not cut, so a code isn't
    // measured by its letters.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(30, 'a'), std::string(25, 'a') + "..."},
        {"一二三四五六七八九十", "一二三四五六七八九..."},
        {"一二三四五六七八九", "一二三四五六七八九"},
        {"[1][2][3][4][5][6][7][8][9][0]", "[1][2][3][4][5][6][7][8][9][0]"},
        {"<i>hi</i>", "<i>hi</i>"},
    };
    for (const auto& [words, shown] : cases) {
        line.msg = words;
        // Stripping the markup leaves what a reader would see. The tags in the name and in the
        // words must survive it, which they do only if the bar's line has escaped them.
        EXPECT_EQ(engine::StripMarkup(UIMenuChat::BarLine(line)), "<b>Tom</b>：" + shown);
    }
}

TEST(EmojiTable, EndsAtItsFirstBadLine) {
    // The three bad lines lack a column, hold a letter where a number belongs, and repeat the code
    // of the row before.
    for (const std::string bad : {"b\t[2]\t1\t0\t0", "b\t[2]\t1\t0\tx\t1", "b\t[1]\t1\t0\t0\t1"}) {
        // The heading, the blank line and the extra column are passed over, but reading stops at
        // the bad line, so the good row for [3] is never reached. The repeated [1] doesn't
        // overwrite the first either, whose x stays 0.5.
        const auto table =
            EmojiText::ParseTable("heading\n\na\t[1]\t1\t0.5\t0\t0.25\tmore\n" + bad + "\nc\t[3]\t1\t0\t0\t1");
        ASSERT_THAT(table, ElementsAre(Key("[1]")));
        EXPECT_EQ(table.at("[1]").x, 0.5f);
    }
}

TEST(EmojiPicture, StandsRightOfItsGlyphAndCentredOnItsHeight) {
    // For a glyph 10 wide and 20 high the picture is a square of 14. It runs from 3 to 17 in
    // height, around the glyph's middle at 10, and from 4.2 to 18.2 across, so it ends 8.2 past
    // the glyph's right edge.
    const engine::Rect picture = EmojiText::PictureOver({{0, 0}, {10, 20}});
    EXPECT_NEAR(picture.min.x, 4.2f, 1e-4f);
    EXPECT_NEAR(picture.min.y, 3, 1e-4f);
    EXPECT_NEAR(picture.max.x, 18.2f, 1e-4f);
    EXPECT_NEAR(picture.max.y, 17, 1e-4f);
}

TEST_F(ChatMenu, WorldLinesPassThroughTheBarAndAreListedWithTheirEmoji) {
    TestClient tom = Peer("Tom", 999);
    Say(tom, UIMenuChat::kWorld, "[99][1]<b>hi</b>");
    Say(tom, UIMenuChat::kWorld, "Who wants a round on the planet? [3][4][6]");
    ASSERT_TRUE(driver.RunUntil([] { return TextOf("ChatBar/Line").find("hi") != std::string::npos; }, 2));
    // Both lines are sent before the bar is looked at, and the bar shows them one after the other.
    // The run gives the first its time before the second is expected.
    driver.Run(1.1);
    EXPECT_THAT(TextOf("ChatBar/Line"), HasSubstr("Who wants"));
    Snapshot("bar");

    Press("ChatBar");
    const auto words = Driver::FindShown("Bubble/Words")->Get<EmojiText>();
    std::u32string drawn;
    for (const auto& glyph : words->Layout().glyphs) drawn += glyph.character;
    // U+2060 is the word joiner, which has no width. It is taken out so that only the visible
    // characters are compared.
    std::erase(drawn, U'\u2060');
    EXPECT_EQ(drawn, U"XX<b>hi</b>") << "a player's tags show as typed";
    EXPECT_EQ(words->PictureCount(), 1);
    words->style.markup = false;
    words->Layout();
    EXPECT_EQ(words->PictureCount(), 0) << "without markup every code stays its placeholders";
    words->style.markup = true;

    Fill("Input/Words", "oh shit, " + std::string(60, 'o'));
    ASSERT_TRUE(IsShown("Attention"));
    Press("Input/Emoji");
    EXPECT_FALSE(IsShown("Attention")) << "the picker would cut the hint in two";
    Snapshot("emoji");
    Press("Emoji2");
    EXPECT_TRUE(IsShown("Attention"));
    Press("Input/Send");
    // "oh ****, " is 9 characters, and 41 more make the 50 that a line may have. The emoji's code
    // was picked after that cut and comes on top of it.
    EXPECT_EQ(Player().chatWorldDatas.back()->msg, "oh ****, " + std::string(41, 'o') + "[2]");
    EXPECT_THAT(TextOf("OwnLine"), HasSubstr("oh ****"));
    Snapshot("world");

    Press("OtherLine/Head");
    EXPECT_EQ(TextOf("OtherPlayerCard/Wrapper/Name"), "Tom");
}

TEST_F(ChatMenu, ALineIsFilteredWholeThenCutAtTheEndOfTheEditAndWrapsAtFullSize) {
    Press("ChatBar");
    const std::string words = "Meet me in the lounge by the pool tables, after "; // 48 letters
    Fill("Input/Words", words + "shit round, and bring the others");
    EXPECT_EQ(TextOf("Input/Words"), words + "shit round, and bring the others") << "the field takes what is typed";
    Press("Input/Send");
    // The start is 48 characters long, so the cut at 50 falls two letters into the listed word. If
    // the cut came first, those two letters would no longer match the list and would be sent as
    // typed.
    EXPECT_EQ(Player().chatWorldDatas.back()->msg, words + "**")
        << "the word that the cut would split is filtered, and the line is cut to 50";
    Snapshot("chat-long-line");

    const auto line = Driver::FindShown("OwnLine/Bubble/Words")->Get<EmojiText>();
    const engine::TextLayout& layout = line->Layout();
    // The style of the layout is the one it was drawn with. Equal sizes mean that the long line
    // wrapped and the bubble grew, and the text was not made smaller.
    EXPECT_EQ(layout.style.size, line->style.size) << "shrunk to fit";
    EXPECT_GE(layout.lineCount, 2);
    EXPECT_LE(layout.bounds.Size().y, line->Frame().Size().y + 1) << "the bubble holds every line";
}

TEST_F(ChatMenu, TheThirdWorldLineInTenSecondsLocksThatChannelAlone) {
    Press("ChatBar");
    Write("1");
    Write("2");
    // After 11 seconds the first two lines no longer count. So "3" and "4" are the first and
    // second of a new stretch, and "5" is the third that locks the channel.
    driver.Run(11);
    Write("3");
    Write("4");
    ASSERT_TRUE(CanSend());
    Write("5");
    EXPECT_FALSE(CanSend());
    EXPECT_THAT(TextOf("Input/Send"), HasSubstr("14"));

    Press("Tabs/Room");
    for (const char* words : {"a", "b", "c", "d"}) Write(words);
    EXPECT_THAT(TextOf("RoomTip"), HasSubstr(Player().roleData.Name));
    Snapshot("room");
    Press("Tabs/World");
    EXPECT_FALSE(CanSend());
    Fill("Input/Words", "by the keyboard");
    // Enter goes down while the channel is locked and stays down until after it opens. The count
    // of 5 below shows that the key sent nothing, neither during the lock nor at its end.
    driver.SetKey(engine::Key::Enter, true);
    driver.Run(12);
    EXPECT_TRUE(CanSend());
    EXPECT_EQ(Player().chatWorldDatas.size(), 5);
}

TEST_F(ChatMenu, NewLinesScrollTheListUnlessThePlayerIsReadingOlderOnes) {
    TestClient tom = Peer("Tom");
    Press("ChatBar");
    for (int i = 0; i < 12; ++i) Say(tom, UIMenuChat::kWorld, "line");
    const auto list = Driver::FindShown("Lines")->Get<ScrollView>();
    // The position is 0 at the bottom of the list and 1 at the top. Twelve lines are enough to
    // make it scroll.
    EXPECT_NEAR(list->NormalisedPosition().y, 0, 0.01);

    list->ScrollToTop();
    driver.Run(0.1);
    Say(tom, UIMenuChat::kWorld, "one more");
    EXPECT_NEAR(list->NormalisedPosition().y, 1, 0.01);
    // The player's own line goes to the bottom even from the top of the list, where a line from
    // someone else has just left the view alone.
    Write("mine");
    EXPECT_NEAR(list->NormalisedPosition().y, 0, 0.01);
}

TEST_F(ChatMenu, EachFriendHasAConversationAndAnUnreadCount) {
    Press("ChatBar");
    Press("Tabs/Friend");
    // There is no friend to write to yet, so the line is answered with a notice.
    Write("anyone?");
    EXPECT_TRUE(IsShown("Tips2"));
    for (const char* control : {"Input/Emoji", "Emoji0"}) Press(control);
    EXPECT_FALSE(IsShown("Attention")) << "the hint is the world channel's";
    Press("Tabs/World");
    Press("ChatPanel/Panel/Close");

    TestClient ann = Peer("Ann", 3), bob = Peer("Bob", 7);
    FollowMe(ann);
    FollowMe(bob);
    // The panel is closed here, so both lines count as unread.
    Say(ann, UIMenuChat::kFriend, "from Ann [0]");
    Say(bob, UIMenuChat::kFriend, "from Bob");
    EXPECT_EQ(TextOf("ChatBar/Unread"), "2");

    Press("ChatBar");
    Press("Tabs/Friend");
    Write("to Ann");
    Say(bob, UIMenuChat::kFriend, "from Bob again");
    EXPECT_THAT(TextOf("Lines"), testing::AllOf(HasSubstr("from Ann"), HasSubstr("to Ann"), Not(HasSubstr("Bob"))));
    // Ann's conversation is open and hers is read. The two left are both Bob's: the one from
    // before and the one that came just now. Opening his conversation below brings the count to 0.
    EXPECT_EQ(Player().GetChatFriendsNum(), 2);
    Snapshot("friend-chat");

    const LogCapture log;
    driver.Click(engine::Scenes::FindAll("Partner").at(1));
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr(std::to_string(bob.id))));
    EXPECT_THAT(TextOf("Lines"), testing::AllOf(HasSubstr("from Bob again"), Not(HasSubstr("Ann"))));
    EXPECT_EQ(Player().GetChatFriendsNum(), 0);

    ann.Close();
    driver.Run(1);
    // The heading gives friends online out of all friends. Ann has left but is still a friend,
    // hence 1 of 2. Once Bob unfollows only she remains, hence 0 of 1.
    EXPECT_THAT(TextOf("Friends/Heading"), HasSubstr("（1/2）"));
    C2G_RemoveFriendReq unfollow;
    unfollow.set_targetaccountid(MyId());
    bob.Call<G2C_RemoveFriendAck>(unfollow);
    // The tabs are changed back and forth so that the friend list is set up again before its
    // heading is read.
    Press("Tabs/World");
    Press("Tabs/Friend");
    EXPECT_THAT(TextOf("Friends/Heading"), HasSubstr("（0/1）"));
}
