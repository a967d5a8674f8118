/*
 * Checks the lookup of command tokens, the type ids of messages and, above all, what the
 * dispatcher does when handlers register, unregister or dispatch during a dispatch. Each listener
 * adds its letter to a shared log, so the order of all calls can be compared as one string.
 */
#include "interfaces/messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexal {
namespace {

TEST(CommandTokens, AreFoundByTheTextThatFilesCarry)
{
    using namespace Notifications::Tokens;
    // Comparing addresses shows that the lookup returns the token itself and not a copy.
    EXPECT_EQ(TokenMap::findCommandToken(u"LINECOLOR"), &kLINECOLOR);
    EXPECT_EQ(TokenMap::findCommandToken(u"ARROW_END"), &kARROW_END);
    EXPECT_EQ(TokenMap::findCommandToken(u"LINESTYLE"), nullptr);
    EXPECT_EQ(TokenMap::findCommandToken(u""), nullptr);
}

TEST(AppMessages, HaveTheTypeIdsThatTheViewerKnows)
{
    EXPECT_EQ(MarkupLockChangeMessage::TypeId(), 0x5c419dc3ae6e47edU);
    EXPECT_EQ(ObjectsPickedMessage::TypeId(), 0x415cf9d7fa52c8beU);
    EXPECT_EQ(BeginDrawMessage::TypeId(), 0xcb1f865c7cc288dfU);
    EXPECT_EQ(ObjectsSelectionChangedMessage::TypeId(), 0x8dd0427476225accU);
    EXPECT_EQ(SectionLoadEndMessage::TypeId(), 0x4b42223c284d0d34U);
}

/// Writes its name into a log, then does what it is told.
template <class Message>
struct Listener : Message::Handler
{
    Listener(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}

    std::unique_ptr<QMXAppMessage::Response> OnMessage(const Message&) override
    {
        // Logged before the action runs, so the letters of a nested dispatch follow that of the
        // handler which started it.
        log += name;
        if (action)
            action();
        return std::make_unique<typename Message::Response>();
    }

    std::string& log;
    char name;
    std::function<void()> action;
};

struct Dispatcher : testing::Test
{
    // Stands before the listeners, which refer to it, so it is destroyed after them.
    std::string log;
    QMXAppMessageDispatcher dispatcher;
    Listener<SectionLoadEndMessage> a{log, 'a'}, b{log, 'b'}, c{log, 'c'};
    Listener<BeginDrawMessage> other{log, 'x'}; ///< its type id sorts after theirs
};

TEST_F(Dispatcher, CallsTheHandlersOfTheMessagesTypeInOrderOfRegistration)
{
    dispatcher.registerMessageHandler(other);
    for (auto* listener : {&b, &c, &a})
        dispatcher.registerMessageHandler(*listener);

    // Nobody listens for this type, so it adds nothing. The next dispatch logs "bca", and the one
    // without c "ba".
    dispatcher.DispatchAppMessage(ObjectsPickedMessage({}, true));
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    dispatcher.unregisterMessageHandler(c);
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    EXPECT_EQ(log, "bcaba");
}

TEST_F(Dispatcher, SkipsHandlersThatANestedDispatchRemoved)
{
    for (auto* listener : {&a, &b, &c})
        dispatcher.registerMessageHandler(*listener);
    dispatcher.registerMessageHandler(other);
    a.action = [&] { dispatcher.DispatchAppMessage(BeginDrawMessage()); };
    other.action = [&] {
        dispatcher.unregisterMessageHandler(a);
        dispatcher.unregisterMessageHandler(b);
    };

    // a logs and sends the nested message, x removes a and b, and the outer dispatch goes on with
    // c: "axc". Only c is left for the second one.
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    EXPECT_EQ(log, "axcc");
}

TEST_F(Dispatcher, OneRemovalTakesEveryRegistrationEvenOneMadeAgainDuringADispatch)
{
    for (auto* listener : {&a, &b, &a, &c})
        dispatcher.registerMessageHandler(*listener);
    b.action = [&] {
        dispatcher.unregisterMessageHandler(a);
        dispatcher.registerMessageHandler(a);
        b.action = nullptr;
    };

    dispatcher.DispatchAppMessage(SectionLoadEndMessage()); // "ab", then the second a is gone and the new one follows c
    // The order is now b, c, a, so this logs "bca".
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    dispatcher.unregisterMessageHandler(a);
    // Nothing is left to remove, and the call must have no effect: the last dispatch logs "bc".
    dispatcher.unregisterMessageHandler(a);
    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    EXPECT_EQ(log, "abcabcabc");
}

TEST_F(Dispatcher, AHandlerRegisteredMeanwhileGetsOnlyItsOwnType)
{
    dispatcher.registerMessageHandler(a);
    dispatcher.registerMessageHandler(b);
    // c has the type being dispatched and is still reached in the same round. The other listener,
    // whose type id sorts behind, is registered right before it and must not be called.
    a.action = [&] {
        dispatcher.registerMessageHandler(other);
        dispatcher.registerMessageHandler(c);
    };

    dispatcher.DispatchAppMessage(SectionLoadEndMessage());
    EXPECT_EQ(log, "abc");
}

} // namespace
} // namespace vexal
