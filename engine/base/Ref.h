#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is shared through `Ref`. Objects are made by `create`, live on the main thread and
/// die with their last reference.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() const { ++references_; }
    void release() const;
    std::weak_ptr<const void> lifeToken() const;

    mutable int references_ = 0;
    mutable std::shared_ptr<const void> lifeToken_;
};

/// A counted reference that keeps an object alive. It converts to and from a plain pointer.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object)
    {
        if (counted_)
            counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_)
    {
        if (counted_)
            counted_->retain();
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr))
    {
    }
    ~Ref()
    {
        if (counted_)
            counted_->release();
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    const Object* counted_ = nullptr; // Held apart so that a member Ref<T> needs only a declaration of T.
};

/// A reference that turns null when its object dies. Whatever can outlive a node holds one.
template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object)
    {
        if (object)
            alive_ = static_cast<const Object*>(object)->lifeToken();
    }

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

/// Holds a reference to `object` until the current frame ends.
void keepUntilFrameEnd(const Object* object);

/// Drops the references held for this frame. The director calls it.
void releaseFrameObjects();

/// Constructs a T and runs its public `bool init()`, if it has one; null when that fails. The object dies at the end
/// of the frame unless a parent or a `Ref` has taken it by then.
template <class T, class... Arguments>
T* create(Arguments&&... arguments)
{
    T* object = new T(std::forward<Arguments>(arguments)...);
    keepUntilFrameEnd(object);
    if constexpr (requires(T & built) { static_cast<bool>(built.init()); }) {
        if (!object->init())
            return nullptr;
    }
    return object;
}

} // namespace engine
