/*
 * Carries a session into a page address and back. One direction writes down the seed, the number
 * of draws made before the run, the run's values and the page's controls; the other seeds a new
 * session, skips that many draws and presses run again. The draws themselves are never stored, so
 * the result rests on the generator repeating its sequence from the seed.
 */
#include "lab/session/ExperimentLink.h"

#include "lab/texts/LabCaptions.h"
#include "model/text/Translatable.h"

namespace orvenna {

PageAddress AddressOf(const LabSession& session, const ShownControls& controls) {
    PageAddress address;
    address.seed = session.Seed();
    address.chartMode = controls.chartMode;
    address.autoCheck = controls.autoCheck;
    if (!controls.language.empty()) {
        address.language = controls.language;
    }
    address.name = controls.name;
    // With a run, M and N come from the session's state rather than the controls, which may have
    // been edited since.
    if (const auto& start = session.RunStart()) {
        const ExperimentState& state = session.State();
        address.mCount = state.MCount;
        address.testCount = state.TestCount;
        // The count as it stood when the run began, not now: the run's own draws must not be
        // skipped on opening.
        address.drawsBefore = start->Drawn();
        address.run = true;
        address.check = session.Check().has_value();
        address.rejectText = session.Check() ? session.Check()->rejectText : controls.rejectText;
    } else {
        address.mCount = controls.m;
        address.testCount = controls.n;
        address.rejectText = controls.rejectText;
        // Set in this branch too, because the limit test below dereferences it without asking.
        address.drawsBefore = session.Drawn();
    }
    if (address.rejectText && address.rejectText->empty()) {
        address.rejectText.reset();
    }
    // Beyond what a link may pass over, the link still sets the page up, without the run.
    if (*address.drawsBefore > kMaxDrawsBefore) {
        address.drawsBefore.reset();
        address.run = false;
        address.check = false;
    }
    return address;
}

ExperimentLink LinkOf(std::string_view page, const LabSession& session,
                      const ShownControls& controls, bool copied) {
    const PageAddress address = AddressOf(session, controls);
    ExperimentLink made{PageLink(page, address), {}};
    const LabText link = LabText::Plain(made.link);
    // A run in the session but none in the address means that AddressOf dropped it for the limit
    // on draws.
    if (session.RunStart() && !address.run) {
        made.message = {QT_TRANSLATE_NOOP("Lab", "До этого прогона сделано больше %1 розыгрышей: "
                                                 "ссылка откроет лабораторную с теми же M, N и a, "
                                                 "но без прогона.\n\n%2"),
                        {LabText::Number(static_cast<long long>(kMaxDrawsBefore)), link}};
    } else if (copied) {
        made.message = {QT_TRANSLATE_NOOP("Lab", "Ссылка скопирована. Она откроет лабораторную "
                                                 "такой, как сейчас:\n\n%1"),
                        {link}};
    } else {
        made.message = {QT_TRANSLATE_NOOP("Lab", "Скопируйте ссылку: она откроет лабораторную "
                                                 "такой, как сейчас:\n\n%1"),
                        {link}};
    }
    return made;
}

LabSession SessionAt(const PageAddress& address, std::uint32_t clockSeconds,
                     std::string_view separator) {
    RunPress press;
    press.m = address.mCount.value_or(kStartMCount);
    press.n = address.testCount.value_or(kStartTestCount);
    press.rejectText = address.rejectText.value_or(DefaultRejectText(separator));
    press.separator = std::string(separator);
    // Whether the linked run had been checked decides here, not the address's autoCheck setting.
    press.autoCheck = address.check;
    LabSession session(address.seed.value_or(clockSeconds), press.m, press.n, separator);
    // Skipping must come before the press, since the run draws from wherever the generator stands.
    // The clock seeds the session only if the address names no seed.
    session.SkipDraws(address.drawsBefore.value_or(0));
    if (address.run) {
        session.PressRun(press);
    }
    return session;
}

std::string_view CopyLinkCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Копировать ссылку");
}

} // namespace orvenna
