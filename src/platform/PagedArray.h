#pragma once
// A growable array of values that are mostly T() (for a view's line
// heights: 0 until known), kept in pages of a fixed size. A page is made
// only when a value in it is first set, so a long history whose lines were
// never laid out costs nothing per line, and growing never copies what is
// there.
#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

template <typename T>
class PagedArray {
public:
    static constexpr size_t kPage = 4096;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T get(size_t i) const
    {
        const auto& page = pages_[i / kPage];
        return page ? page[i % kPage] : T();
    }
    void set(size_t i, const T& value)
    {
        auto& page = pages_[i / kPage];
        if (!page) {
            if (value == T())
                return;
            page = std::make_unique<T[]>(kPage);
        }
        page[i % kPage] = value;
    }

    // New values are T().
    void resize(size_t n)
    {
        for (size_t i = n; i < std::min(size_, pages_.size() * kPage); ++i)
            if (pages_[i / kPage])
                pages_[i / kPage][i % kPage] = T();
        size_ = n;
        pages_.resize((n + kPage - 1) / kPage);
    }
    // n values, all T().
    void assign(size_t n)
    {
        clear();
        resize(n);
    }
    // Every value back to T().
    void reset()
    {
        for (auto& page : pages_)
            page.reset();
    }
    void clear()
    {
        pages_.clear();
        size_ = 0;
    }
    size_t memoryUsed() const
    {
        const size_t made = size_t(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return bool(p); }));
        return made * kPage * sizeof(T) + pages_.capacity() * sizeof(pages_[0]);
    }

private:
    std::vector<std::unique_ptr<T[]>> pages_;
    size_t size_ = 0;
};

}  // namespace platform
