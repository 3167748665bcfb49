#pragma once
// A control made on first use. A window that received lines make by the
// hundred (a server that joins the user to a thousand rooms) pays for its
// costly controls only once something uses them or the window shows.
// Reached as the pointer it stands for: `list->add(...)`, `*list`.
#include <functional>
#include <utility>

namespace platform {

template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T*()> make) : make_(std::move(make)) {}
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    T* get() const
    {
        if (!made_)
            made_ = make_();
        return made_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    bool isMade() const { return made_ != nullptr; }

private:
    std::function<T*()> make_;
    mutable T* made_ = nullptr;  // made on first use, also through const access
};

}  // namespace platform
