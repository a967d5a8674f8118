#pragma once

#include "platform/viewer/commands.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace vexal {

struct Param
{
    ParamId id;
    Variant value;
};

/// The numbered parameters of a command. Each reader takes one VARIANT type and counts any other as absent,
/// as it does a number that is not finite.
class Params
{
public:
    /// Keeps a deep copy; a VT_BYREF shares its pointee.
    HRESULT Put(ParamId id, const VARIANT& value);

    /// A parameter of any type, or null.
    const Variant* Find(ParamId id) const;

    std::optional<StringView> Text(ParamId id) const;
    std::optional<double> Number(ParamId id) const;
    std::optional<LONG> Integer(ParamId id) const;
    /// The low 16 bits of a VT_I4, with their sign: how levels, clouds and kinds travel.
    std::optional<int> ShortInteger(ParamId id) const;
    std::optional<VARIANT_BOOL> Flag(ParamId id) const;
    /// A VT_I2.
    std::optional<std::int16_t> Short(ParamId id) const;
    /// A VT_SAFEARRAY of doubles, valid until the parameter is set again.
    std::optional<std::span<const double>> Numbers(ParamId id) const;

    /// Each stores the parameter and answers true, or leaves `value` alone, notes the parameter as unmet and answers
    /// false.
    bool Require(ParamId id, String& value) const { return Take(id, VT_BSTR, Text(id), value); }
    bool Require(ParamId id, double& value) const { return Take(id, VT_R8, Number(id), value); }
    bool Require(ParamId id, LONG& value) const { return Take(id, VT_I4, Integer(id), value); }
    bool RequireShort(ParamId id, int& value) const { return Take(id, VT_I4, ShortInteger(id), value); }
    bool Require(ParamId id, std::int16_t& value) const { return Take(id, VT_I2, Short(id), value); }
    bool Require(ParamId id, std::span<const double>& value) const
    {
        return Take(id, VT_SAFEARRAY, Numbers(id), value);
    }
    /// A VT_I4 that the page is to turn into a markup id.
    bool RequireId(ParamId id, Variant& value) const { return Take(id, VT_I4, Integer(id), value); }
    bool RequireAny(ParamId id, Variant& value) const;
    /// A VT_BSTR that must be there, though it may be empty.
    bool RequireText(ParamId id) const
    {
        StringView given;
        return Take(id, VT_BSTR, Text(id), given);
    }

    /// Each stores a parameter that may be left out, where it is there in its type; answers whether it was.
    bool Read(ParamId id, String& value) const { return Take(Text(id), value); }
    bool Read(ParamId id, double& value) const { return Take(Number(id), value); }
    bool Read(ParamId id, LONG& value) const { return Take(Integer(id), value); }
    bool ReadShort(ParamId id, int& value) const { return Take(ShortInteger(id), value); }

    /// A required parameter that a reader did not find in its type, and the type that it wanted.
    struct Unmet
    {
        ParamId id;
        VARTYPE wanted;
    };
    /// The required parameter that the last failed `Require` asked for since `ForgetReads`: in a chain of them, the
    /// one that stopped the reading.
    std::optional<Unmet> LastUnmet() const { return unmet_; }

    /// The parameters that a reader asked for in one type and found in another, in the order of asking: where a
    /// command that changed nothing was misled. A parameter that some reader took in its own type is not among them.
    std::vector<std::pair<ParamId, VARTYPE>> Mistyped() const;
    /// Starts a new record of what the readers asked for.
    void ForgetReads();

private:
    template <class Found, class Value>
    static bool Take(const std::optional<Found>& found, Value& value)
    {
        if (found)
            value = *found;
        return found.has_value();
    }
    template <class Found, class Value>
    bool Take(ParamId id, VARTYPE wanted, const std::optional<Found>& found, Value& value) const
    {
        if (!found)
            unmet_ = Unmet{id, wanted};
        return Take(found, value);
    }

    /// What the readers made of a parameter since the record began; a record beside the value, so readers stay const.
    struct Reading
    {
        bool isTaken = false;       ///< a reader asked for it in its own type
        VARTYPE misread = VT_EMPTY; ///< the first other type that a reader asked for it in
        std::uint32_t when = 0;     ///< where that reader stands among those that misread a parameter first
    };

    struct Stored
    {
        Param param;
        mutable Reading reading;
    };

    const Variant* Find(ParamId id, VARTYPE type) const;
    const Stored* Lookup(ParamId id) const;

    std::vector<Stored> params_;
    /// Where each id lies in `params_`, kept once there are more than a few.
    std::unordered_map<ParamId, std::size_t> positions_;
    mutable std::uint32_t misreadings_ = 0;
    mutable std::optional<Unmet> unmet_;
};

/// A new command of the library with these parameters; null when it cannot be made.
ComPtr<IDataChangeCommand> MakeCommand(const ClassInfo& commandClass, std::initializer_list<Param> params);

/// A new group of the viewer's with those of `commands` that are not null; null when it cannot be made.
ComPtr<IDataChangeCommandGroup> MakeGroup(std::initializer_list<ComPtr<IDataChangeCommand>> commands = {});

} // namespace vexal
