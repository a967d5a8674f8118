#pragma once

#include "platform/viewer/collection.h"
#include "platform/viewer/record.h"

#include <mutex>

namespace vexal {

class SheetSettings;
class VexalScene;

namespace QMXApplicationFramework {
class QMXAppMessageDispatcher;
}

/// The markups of one section.
class MarkupService
{
public:
    virtual ~MarkupService() = default;

    virtual MarkupManager* GetMarkupManager() = 0;
    /// The section's markups in the order in which they are saved.
    virtual ComPtr<IQzCollection> GetMarkupCollection() = 0;

    /// How many saved markup sets the section's markups came from.
    virtual int CountMarkupSets() = 0;
    /// Whether the set that the section was emptied of is still there; none when the viewer has let it go.
    virtual std::optional<bool> IsMarkupSetOpen() = 0;
    /// Starts a new, unnamed markup set.
    virtual void ResetMarkupSet() = 0;
};

/// How the loading of a section stands. The viewer may load on a thread of its own.
struct SectionLoadState
{
    static constexpr unsigned kCancelled = 1U << 3;

    std::mutex lock;
    unsigned flags = 0;
};

/// One part of the open document, of any sort.
class QzSection
{
public:
    virtual ~QzSection() = default;

    virtual String GetPageDescriptor() = 0;
    virtual SectionLoadState& GetStateObject() = 0;
    virtual QMXApplicationFramework::QMXAppMessageDispatcher& GetDispatcher() = 0;
    virtual bool HasSelection() = 0;
    virtual void SetHasSelection(bool hasSelection) = 0;
};

/// A section that is a 2D sheet, the only sort that carries markups.
class QzVexalSection : public QzSection
{
public:
    virtual VexalScene* GetScene() = 0;
    virtual MarkupService* GetMarkupService() = 0;

    /// Null for a sheet that cannot be measured.
    virtual SheetSettings* GetSheetSettings() = 0;
    /// True shows measurements unconverted, under the name of `Viewer::GetSheetUnitCode`.
    virtual bool GetSheetUnitFlag() = 0;

    /// What the sheet's publisher has forbidden.
    virtual bool DeniesMarkupRights() = 0;
    virtual bool DeniesMarkupEdit() = 0;
    virtual bool DeniesMarkupDelete() = 0;
    virtual bool DeniesDimensionRights() = 0;
};

} // namespace vexal
