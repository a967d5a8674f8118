#pragma once

#include "host/commands/host_command.h"

#include <vector>

namespace vexal::host {

class CommandGroup : public HostCommand<IDataChangeCommandGroup>
{
public:
    static constexpr ClassInfo kClass{u"CommandGroup", Guid(u"{0B6D2E51-7C94-4A38-B1F0-5E82C7A49D05}"),
                                      kCommandGroupProgId};

    HRESULT Execute(IUnknown* context) override;
    HRESULT Undo(IUnknown* context) override;
    HRESULT Redo(IUnknown* context) override;
    /// A group of nothing but chatter is chatter, and so is an empty one.
    HRESULT get_Chatter(VARIANT_BOOL* chatter) override;
    HRESULT get_IsDirtying(VARIANT_BOOL* dirtying) override;
    HRESULT Append(IDataChangeCommand* command) override;
    HRESULT get_Count(LONG* count) override { return Return(static_cast<LONG>(commands_.size()), count); }

    /// The commands of a group of the host's, and of any other command the command itself.
    static std::vector<ComPtr<IDataChangeCommand>> CommandsIn(const ComPtr<IDataChangeCommand>& command);

private:
    std::vector<ComPtr<IDataChangeCommand>> commands_;
};

inline ComPtr<IDataChangeCommandGroup> NewGroup()
{
    return MakeObject<CommandGroup>();
}

} // namespace vexal::host
