/*
 * Holds each stamp's stream once for the whole document and hands it to the stamp manager of any
 * sheet that lacks it. Once a manager has accepted a resource, the sheet's stamps with that id are
 * counted as its users and drawn again.
 */
#include "host/document/stamps.h"

#include "host/document/models.h"
#include "host/document/sheet.h"
#include "host/error.h"
#include "interfaces/custom_stamp.h"

#include <tuple>

namespace vexal::host {
namespace {

class SharedStream final : public StampResource
{
public:
    explicit SharedStream(std::shared_ptr<const std::string> stream) : stream_(std::move(stream)) {}

    // The caller gets a copy; the stream itself is shared between the sheets and never changes.
    std::optional<std::string> GetStream() override { return *stream_; }

private:
    std::shared_ptr<const std::string> stream_;
};

void DrawWaitingStamps(Sheet& sheet, StringView id)
{
    for (const auto& markup : sheet.Markups()) {
        if (const auto stamp = Query<ICustomStamp2>(markup);
            stamp && GetText(*stamp, &ICustomStamp2::get_stampID) == id) {
            CountOnItsResource(sheet, *stamp);
            ViewOf(*stamp)->Stylize();
        }
    }
}

} // namespace

void Stamps::Add(StringView id, std::string stream)
{
    // Adding the same id with an equal stream again does nothing.
    if (const auto known = streams_.find(id); known == streams_.end())
        streams_.emplace(id, std::make_shared<const std::string>(std::move(stream)));
    else if (*known->second != stream)
        throw Error("the document has another stamp " + Quoted(id) + " already");
}

void Stamps::Supply(Sheet& sheet) const
{
    IStampResourceManager& manager = sheet.StampResources();
    for (const auto& [id, stream] : streams_) {
        // Skipping known ids lets Supply run again on a sheet without counting its stamps twice.
        if (manager.FindStamp(Bstr(id)) == S_OK)
            continue;
        auto resource = std::make_unique<SharedStream>(stream);
        if (Failed(manager.AddStampResource(Bstr(id), Variant::ByRef<StampResource>(resource.get()))))
            throw Error("the stamp " + Quoted(id) + " was refused");
        // The manager keeps the bare pointer from here on. Until it accepts, `resource` still owns
        // the object and frees it on the throw.
        std::ignore = resource.release();
        DrawWaitingStamps(sheet, id);
    }
}

void CountOnItsResource(Sheet& sheet, IDrawObject2D& markup)
{
    if (const auto stamp = Query<ICustomStamp2>(&markup))
        sheet.StampResources().IncreaseRefCount(Bstr(GetText(*stamp, &ICustomStamp2::get_stampID)));
}

} // namespace vexal::host
