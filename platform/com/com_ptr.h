#pragma once

#include "platform/com/unknown.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace vexal {

/// Owns one reference to an object.
template <class T>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}
    template <std::derived_from<T> Derived>
    ComPtr(ComPtr<Derived> other) noexcept : object_(other.Detach())
    {}
    ~ComPtr()
    {
        if (object_)
            object_->Release();
    }

    /// The old object is released last, when this pointer no longer leads to it.
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }
    bool operator==(const ComPtr& other) const { return object_ == other.object_; }

    /// Empties the pointer and gives the place for an operation to write its result to.
    T** Out()
    {
        *this = nullptr;
        return &object_;
    }

    /// Gives the reference away.
    T* Detach() { return std::exchange(object_, nullptr); }

    /// The whole body of an object getter: hands the object out with a reference, or answers E_POINTER.
    template <class Interface>
    HRESULT CopyTo(Interface** out) const
    {
        return out ? Return(ComPtr<Interface>(object_).Detach(), out) : E_POINTER;
    }

    /// As `CopyTo`, for the getters that release what `*out` held and let a null `out` pass.
    template <class Interface>
    HRESULT AssignTo(Interface** out) const
    {
        if (!out)
            return S_OK;
        ComPtr<Interface> held;
        *held.Out() = std::exchange(*out, nullptr);
        return CopyTo(out);
    }

private:
    T* object_ = nullptr;
};

/// The interface `I` of `object`; null when there is no object or it does not answer.
template <class I, class T>
ComPtr<I> Query(T* object)
{
    void* found = nullptr;
    ComPtr<I> answer;
    if (object && Succeeded(object->QueryInterface(I::kIid, &found)))
        *answer.Out() = static_cast<I*>(found);
    return answer;
}

template <class I, class T>
ComPtr<I> Query(const ComPtr<T>& object)
{
    return Query<I>(object.Get());
}

/// Whether two pointers, raw or owning and of any interface, lead to one object. Two nulls do.
template <class A, class B>
bool IsSameObject(const A& a, const B& b)
{
    return Query<IUnknown>(a) == Query<IUnknown>(b);
}

/// What an object getter answers, as the interface `I`; null when it fails.
/// `GetObject<IDrawObjectView2D>(*model, &IDrawObject2D::get_View)`.
template <class I, class Object, class Interface, class Result>
ComPtr<I> GetObject(Object& object, HRESULT (Interface::*getter)(Result**))
{
    ComPtr<Result> result;
    return Succeeded((static_cast<Interface&>(object).*getter)(result.Out())) ? Query<I>(result) : nullptr;
}

/// What a plain getter answers; `preset` when it writes nothing. `GetValue(*box, &IRectangle2D::get_Width)`.
template <class Object, class Interface, class Value>
Value GetValue(Object& object, HRESULT (Interface::*getter)(Value*), std::type_identity_t<Value> preset = {})
{
    (static_cast<Interface&>(object).*getter)(&preset);
    return preset;
}

} // namespace vexal
