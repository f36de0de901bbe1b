/*
 * Turns the boxes of the shown page into plain views that the grid can draw and compare. A change
 * of the model or of the page setting leads to `updatePage`, which rebuilds all 64 views through
 * `BoxView::fromBox` and publishes only if a view or the page differs from before.
 */
#include "core/model/PadGridModel.h"

#include "core/Palette.h"
#include "core/model/BoxModel.h"
#include "core/settings/Settings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quarvel
{
namespace
{
// Shown for a loop or tempo box whose own tempo is missing or below 1.
constexpr int defaultLoopBpm = 100;
constexpr int defaultTempoBoxBpm = 120;
constexpr int defaultNoteIcon = 1;
} // namespace

BoxView BoxView::fromBox (const Box& box)
{
    const auto flag = [&] (const juce::Identifier& key) { return readBool (box[key], false); };
    BoxView view { .kind = box.kind(), .error = box.hasError() };

    switch (view.kind)
    {
        case BoxKind::note:
            view.group = box.group();
            view.preset = readInt (box[boxKey::preset], 0);
            view.no = box.note();
            view.iconPresent = box.hasNoteIcon();
            view.icon = view.iconPresent ? box.noteIcon() : defaultNoteIcon;
            break;

        case BoxKind::beat:
            view.group = box.group();
            view.loop = box.loops();
            view.flashing = flag (boxKey::flashing);
            view.pulsing = flag (boxKey::pulsing);
            break;

        case BoxKind::sample:
            view.icon = box.icon();
            view.out = box.outputPair();
            break;

        case BoxKind::loop:
            view.group = box.group();
            view.icon = box.icon();
            view.loop = box.loops();
            view.bpm = box.bpm (defaultLoopBpm);
            view.warning = flag (boxKey::warning);
            break;

        case BoxKind::stop:
            view.group = box.group();
            view.active = flag (boxKey::active);
            // Returns early, as do tempo boxes, so that name and colour keep their defaults.
            return view;

        case BoxKind::tempo: view.bpm = box.bpm (defaultTempoBoxBpm); return view;

        case BoxKind::unknown: return { .kind = BoxKind::unknown };

        case BoxKind::empty:
        // The kind is left at its default, so a program box looks empty and only its error shows.
        case BoxKind::program: return { .error = view.error };
    }

    view.name = box.name();
    view.color = box.color();
    return view;
}

PadGridModel::PadGridModel (BoxModel& boxModel, Settings& instanceSettings)
    : model (boxModel),
      settings (instanceSettings),
      modelSubscription (boxModel.changes.subscribe ([this] (BoxModel::Change) { updatePage(); })),
      pageSubscription (instanceSettings.watch ({ setting::pageNo }, [this] { updatePage(); }))
{
    updatePage();
}

int PadGridModel::getPageButtonColor (int page) const
{
    // Asks the settings and not `shownPage`, a plain int that `updatePage` writes while other
    // threads may call this.
    return page == settings.get (setting::pageNo) ? settings.get (setting::ctrlColor) : palette::off;
}

juce::String PadGridModel::getPadNoteName (int pad)
{
    constexpr int octaveOfMiddleC = 4;
    // Rows count down from the top: pad 0 gives 10 * 8 + 0 + 1 = 81, or "A5", and pad 63 gives 10
    // * 1 + 7 + 1 = 18.
    const auto note = 10 * (gridSize - rowOfPad (pad)) + columnOfPad (pad) + 1;

    return juce::MidiMessage::getMidiNoteName (note, true, true, octaveOfMiddleC);
}

void PadGridModel::updatePage()
{
    const auto page = settings.get (setting::pageNo);
    // A new page counts as a change even if its views all equal the old ones.
    auto changed = std::exchange (shownPage, page) != page;

    for (int pad = 0; pad < padsPerPage; ++pad)
    {
        const auto view = BoxView::fromBox (model.boxAt (page, pad));
        // The exchange runs for each pad, whether or not a change was already found, so no view is
        // left stale.
        changed |= std::exchange (boxViews[static_cast<size_t> (pad)], view) != view;
    }

    if (changed)
        changes.publish();
}

} // namespace quarvel
