#pragma once

#include "platform/com/com_ptr.h"

#include <atomic>
#include <type_traits>

namespace vexal {

/// The live objects and server locks of the module that includes this; each module has a count of its own.
[[gnu::visibility("hidden")]] inline std::atomic<long> moduleLockCount{0};

/// The interfaces that a class answers, each with all that it extends. The first is the object's identity.
template <class... Interfaces>
struct InterfaceList
{};

namespace detail {

template <class I>
void* FindInChain(I* object, const IID& iid)
{
    if constexpr (std::is_same_v<I, IUnknown>)
        return nullptr;
    else
        return iid == I::kIid ? object : FindInChain<typename I::Extended>(object, iid);
}

template <class T, class... Is>
void* FindInterface(T* object, const IID& iid, InterfaceList<Is...>)
{
    void* found = nullptr;
    (void)((found = FindInChain<Is>(object, iid)) || ...);
    return found;
}

template <class T, class First, class... Others>
IUnknown* Identity(T* object, InterfaceList<First, Others...>)
{
    return static_cast<First*>(object);
}

template <class T>
concept DescribesItsClass = requires
{
    T::kClass;
}
&&!requires
{
    typename T::NoClassInfo;
};

template <class T>
struct ClassInfoPart
{};

template <DescribesItsClass T>
struct ClassInfoPart<T> : IProvideClassInfo
{
    HRESULT GetClassInfo(const ClassInfo** info) override { return Return(&T::kClass, info); }
};

template <class T>
struct ErrorInfoPart
{};

template <class T>
requires requires
{
    typename T::ErrorInfoFor;
}
struct ErrorInfoPart<T> : ISupportErrorInfo
{
    HRESULT InterfaceSupportsErrorInfo(const IID& iid) override
    {
        return iid == T::ErrorInfoFor::kIid ? S_OK : S_FALSE;
    }
};

} // namespace detail

/// Completes the class `T` into an object: reference count, `QueryInterface`, aggregation and module lock.
///
/// `T` implements its interfaces' own operations and says, in public members, what it is:
///
///     using Interfaces = InterfaceList<IBounds2D>;                  // required
///     static constexpr const ClassInfo& kClass = classes::Bounds2D; // answers IProvideClassInfo...
///     using NoClassInfo = void;                                     // ...unless it says this
///     using ErrorInfoFor = IBounds2D;                               // answers ISupportErrorInfo
///     using NotAggregatable = void;                                 // refuses an outer object
///     HRESULT FinalConstruct();                                     // may fail the creation
///     void FinalRelease();                                          // runs while the object is still whole
template <class T>
class ComObject final : public T, public detail::ClassInfoPart<T>, public detail::ErrorInfoPart<T>
{
public:
    template <class... Arguments>
    explicit ComObject(IUnknown* outer, Arguments&&... arguments)
        : T(std::forward<Arguments>(arguments)...), self_(*this, outer)
    {
        ++moduleLockCount;
    }

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        return self_.outer ? self_.outer->QueryInterface(iid, object) : self_.QueryInterface(iid, object);
    }
    ULONG AddRef() override { return self_.outer ? self_.outer->AddRef() : self_.AddRef(); }
    ULONG Release() override { return self_.outer ? self_.outer->Release() : self_.Release(); }

    /// What a class factory does.
    static HRESULT Create(IUnknown* outer, const IID& iid, void** object)
    {
        RETURN_IF_FAILED(Return(nullptr, object));
        constexpr bool kRefusesOuter = requires
        {
            typename T::NotAggregatable;
        };
        if (outer && (kRefusesOuter || iid != IUnknown::kIid))
            return CLASS_E_NOAGGREGATION;

        return Guarded([&] {
            auto* made = new ComObject(outer);
            const ComPtr<IUnknown> keeper(&made->self_);
            if constexpr (requires { made->FinalConstruct(); })
                RETURN_IF_FAILED(made->FinalConstruct());
            return keeper->QueryInterface(iid, object);
        });
    }

private:
    /// The IUnknown that never defers to the outer object; an aggregate holds its inner object by this.
    struct OwnUnknown final : IUnknown
    {
        OwnUnknown(ComObject& wholeObject, IUnknown* outerObject) : whole(wholeObject), outer(outerObject) {}

        HRESULT QueryInterface(const IID& iid, void** object) override
        {
            if (!object)
                return E_POINTER;
            if (iid == IUnknown::kIid) {
                *object = outer ? this : detail::Identity<T>(&whole, typename T::Interfaces());
                AddRef();
                return S_OK;
            }
            *object = whole.Lookup(iid);
            if (!*object)
                return E_NOINTERFACE;
            whole.AddRef();
            return S_OK;
        }

        ULONG AddRef() override { return ++references; }

        ULONG Release() override
        {
            if (--references > 0)
                return references;
            references = kDying;
            whole.Destroy();
            return 0;
        }

        /// Far from zero, so that references taken and dropped during the last release cannot start another.
        static constexpr ULONG kDying = 1U << 30;

        ComObject& whole;
        IUnknown* outer;
        ULONG references = 0;
    };

    ~ComObject() { --moduleLockCount; }

    void* Lookup(const IID& iid)
    {
        if (void* found = detail::FindInterface<T>(this, iid, typename T::Interfaces()))
            return found;
        if constexpr (std::is_base_of_v<IProvideClassInfo, detail::ClassInfoPart<T>>)
            if (iid == IProvideClassInfo::kIid)
                return static_cast<IProvideClassInfo*>(this);
        if constexpr (std::is_base_of_v<ISupportErrorInfo, detail::ErrorInfoPart<T>>)
            if (iid == ISupportErrorInfo::kIid)
                return static_cast<ISupportErrorInfo*>(this);
        return nullptr;
    }

    // Out of line, or the optimiser takes every use after a `Release` for a use after this.
    [[gnu::noinline]] void Destroy()
    {
        if constexpr (requires(T & object) { object.FinalRelease(); })
            this->FinalRelease();
        delete this;
    }

    OwnUnknown self_;
};

/// A new object of a class that its maker knows by more than its interfaces.
template <class T, class... Arguments>
ComPtr<ComObject<T>> MakeObject(Arguments&&... arguments)
{
    return new ComObject<T>(nullptr, std::forward<Arguments>(arguments)...);
}

} // namespace vexal
