#pragma once

#include "NolvAssert.h"

/// A value that may be absent. Reading an absent one asserts and gives the value last set, so the caller can go on.
template <class T>
class NolvNullable
{
public:
    bool isSet() const { return isSet_; }

    void set(T value)
    {
        value_ = std::move(value);
        isSet_ = true;
    }

    void clear() { isSet_ = false; }

    const T& get() const
    {
        expectSet();
        return value_;
    }

    T& get()
    {
        expectSet();
        return value_;
    }

private:
    void expectSet() const
    {
        if (!isSet_)
            nolv_assert("nullable value is not set");
    }

    bool isSet_ = false;
    T value_{};
};
