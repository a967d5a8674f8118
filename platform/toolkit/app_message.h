#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexal::QMXApplicationFramework {

using MessageTypeId = std::uint64_t;

/// The 64-bit FNV-1a hash of a message class's bare name, by which every module knows that class.
constexpr MessageTypeId HashClassName(std::string_view name)
{
    MessageTypeId hash = 0xcbf29ce484222325;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

/// Something that the viewer and its libraries tell each other. It lives in its sender for one dispatch.
class QMXAppMessage
{
public:
    /// A handler's answer.
    class Response
    {
    public:
        enum class State
        {
            Unanswered = 0,
            Failure = 1,
            Success = 2,
        };

        virtual ~Response() = default;
        virtual MessageTypeId type() const = 0;

        State state() const { return state_; }
        void setState(State state) { state_ = state; }

    private:
        State state_ = State::Unanswered;
    };

    /// Receives the messages of one type. It must be unregistered before it is destroyed.
    class Handler
    {
    public:
        virtual ~Handler() = default;
        virtual MessageTypeId type() const = 0;
        /// May answer null.
        virtual std::unique_ptr<Response> notify(const QMXAppMessage& message) = 0;
    };

    virtual ~QMXAppMessage() = default;
    virtual MessageTypeId type() const = 0;
};

/// Gives `Message`, which states its `kClassName`, a type id, a handler class and a response class.
template <class Message>
class TypedMessage : public QMXAppMessage
{
public:
    static constexpr MessageTypeId TypeId() { return HashClassName(Message::kClassName); }
    MessageTypeId type() const final { return TypeId(); }

    class Response final : public QMXAppMessage::Response
    {
    public:
        MessageTypeId type() const override { return TypeId(); }
    };

    /// A class may inherit the handlers of several messages: it overrides one `OnMessage` for each.
    class Handler : public QMXAppMessage::Handler
    {
    public:
        MessageTypeId type() const final { return TypeId(); }
        std::unique_ptr<QMXAppMessage::Response> notify(const QMXAppMessage& message) final
        {
            return OnMessage(static_cast<const Message&>(message));
        }

    protected:
        virtual std::unique_ptr<QMXAppMessage::Response> OnMessage(const Message& message) = 0;
    };
};

/// Delivers messages at once, on the user-interface thread. Handlers may dispatch, register and unregister.
class QMXAppMessageDispatcher
{
public:
    QMXAppMessageDispatcher() = default;
    QMXAppMessageDispatcher(const QMXAppMessageDispatcher&) = delete;
    QMXAppMessageDispatcher& operator=(const QMXAppMessageDispatcher&) = delete;

    void registerMessageHandler(QMXAppMessage::Handler& handler);
    /// Removes every registration of `handler`; harmless when there is none.
    void unregisterMessageHandler(QMXAppMessage::Handler& handler);

    /// Calls the handlers of the message's type in the order of their registration and drops their responses.
    void DispatchAppMessage(const QMXAppMessage& message);

private:
    class BusyScope;
    using Handlers = std::multimap<MessageTypeId, QMXAppMessage::Handler*>;

    void PurgeIfIdle();

    /// A handler that is removed during a dispatch stays as null until the outermost dispatch ends.
    Handlers handlers_;
    /// Where each handler stands in `handlers_`, so that removing one costs the same however many there are.
    std::unordered_map<const QMXAppMessage::Handler*, std::vector<Handlers::iterator>> places_;
    /// The null entries that wait for the outermost dispatch to end.
    std::vector<Handlers::iterator> removed_;
    int busyCount_ = 0;
};

} // namespace vexal::QMXApplicationFramework
