#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace quarvel
{

/** An immutable value that one thread replaces and any thread reads without waiting, allocating or freeing. */
template <typename Value>
class Published
{
public:
    /** Keeps one version of the value alive. Hold it on the stack, for the length of a call. */
    class Reader
    {
    public:
        explicit Reader (const Published& source) noexcept : readers (source.readers)
        {
            ++readers;
            value = source.current.load();
        }

        ~Reader() { --readers; }

        Reader (const Reader&) = delete;
        Reader& operator= (const Reader&) = delete;

        const Value& operator*() const noexcept { return *value; }
        const Value* operator->() const noexcept { return value; }

    private:
        std::atomic<int>& readers;
        const Value* value = nullptr;
    };

    Published() { publish (std::make_unique<Value>()); }

    Reader read() const noexcept { return Reader (*this); }

    void publish (std::unique_ptr<const Value> value)
    {
        versions.push_back (std::move (value));
        current = versions.back().get();

        // A reader counts itself before it loads the pointer. With none counted now, all later ones get the new
        // version; otherwise the old ones wait for the next publish.
        if (readers == 0)
            versions.erase (versions.begin(), versions.end() - 1);
    }

private:
    std::vector<std::unique_ptr<const Value>> versions;
    std::atomic<const Value*> current { nullptr };
    mutable std::atomic<int> readers { 0 };
};

} // namespace quarvel
