/*
 * Keeps an ordered list, counted from 1, in runs of limited length. RunAt finds a run by index and
 * runOf_ finds it by object. Every insertion or removal must update both the map and the first
 * index of all later runs, or the two ways of looking up would disagree.
 */
#include "host/document/collection.h"

#include <algorithm>

namespace vexal::host {
namespace {

constexpr LONG kLongestRun = 512;

} // namespace

ComPtr<IUnknown> Collection::_Item(LONG index)
{
    if (index < 1 || index > Count())
        return nullptr;
    const Run& run = **RunAt(index);
    return run.items[index - run.first];
}

HRESULT Collection::_InsertAt(LONG index, IUnknown* item, StringView)
{
    const auto identity = Query<IUnknown>(item);
    if (!identity || index < 1 || index > Count() + 1)
        return E_INVALIDARG;
    if (runOf_.contains(identity.Get()))
        return S_FALSE;

    return Guarded([&] {
        // RunAt needs at least one run to step back to.
        if (runs_.empty())
            runs_.push_back(std::make_unique<Run>());
        const auto place = RunAt(index);
        Run& run = **place;
        run.items.insert(run.items.begin() + (index - run.first), identity);
        runOf_.emplace(identity.Get(), &run);
        ShiftRunsAfter(place, 1);
        if (std::ssize(run.items) > kLongestRun)
            Split(place);
        return S_OK;
    });
}

HRESULT Collection::_DeleteItem(IUnknown* item)
{
    if (!item)
        return S_OK;
    const auto identity = Query<IUnknown>(item); // keeps it alive until the list is whole again
    const auto index = _Index2(item);
    if (!index)
        return E_FAIL;

    const auto place = RunAt(*index);
    Run& run = **place;
    run.items.erase(run.items.begin() + (*index - run.first));
    runOf_.erase(identity.Get());
    ShiftRunsAfter(place, -1);
    // An empty run would start at the same index as the one after it.
    if (run.items.empty())
        runs_.erase(place);
    return S_OK;
}

std::optional<LONG> Collection::_Index2(IUnknown* item)
{
    const auto identity = Query<IUnknown>(item);
    const auto found = runOf_.find(identity.Get());
    if (found == runOf_.end())
        return std::nullopt;
    // From the back, where undoing finds what it takes out.
    const Run& run = *found->second;
    const auto place = std::find(run.items.rbegin(), run.items.rend(), identity);
    // For the third item of a run that starts at 257 the distance to rend is 3, which gives 259.
    return run.first + static_cast<LONG>(run.items.rend() - place) - 1;
}

// Needs an index of at least 1. With runs starting at 1 and 257, index 256 falls in the first and
// 257 in the second.
Collection::Runs::iterator Collection::RunAt(LONG index)
{
    return std::ranges::upper_bound(runs_, index, {}, [](const auto& run) { return run->first; }) - 1;
}

void Collection::ShiftRunsAfter(Runs::iterator run, LONG by)
{
    while (++run != runs_.end())
        (*run)->first += by;
}

void Collection::Split(Runs::iterator run)
{
    constexpr LONG kKept = kLongestRun / 2;
    auto& items = (*run)->items;
    // A run of 513 items that starts at 1 keeps 256, and the other 257 form a run starting at 257.
    Run tail{(*run)->first + kKept, {items.begin() + kKept, items.end()}};
    // Runs are held by pointer, so the addresses in runOf_ survive when runs_ moves its elements.
    Run& added = **runs_.insert(run + 1, std::make_unique<Run>(std::move(tail)));
    items.resize(kKept);
    for (const auto& item : added.items)
        runOf_[item.Get()] = &added;
}

} // namespace vexal::host
