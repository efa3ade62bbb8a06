// The three-way line merge and the line diff under it. The input is cut into the base, our
// text and their text at the first two 0 bytes.

#include "FuzzSupport.h"

#include "history/LineDiff.h"
#include "history/LineMerge.h"

namespace {

void checkSpan(const LineMerge::Span &span, const QByteArray &text) {
    FUZZ_CHECK(span.offset >= 0 && span.size >= 0 && span.offset + span.size <= text.size());
    FUZZ_CHECK(span.line >= 0 && span.lines >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray base = parts.value(0);
    const QByteArray ours = parts.value(1);
    const QByteArray theirs = parts.value(2);

    // A side that changed nothing gives the other side's text, byte for byte.
    for (bool ignoreStyle : {false, true}) {
        LineMerge::Options options;
        options.ignoreLineEndStyle = ignoreStyle;
        for (const QByteArray &changed : {ours, theirs}) {
            const LineMerge::Result mine = LineMerge::merge(base, changed, base, options);
            FUZZ_CHECK(mine.clean() && mine.text == changed);
            const LineMerge::Result others = LineMerge::merge(base, base, changed, options);
            FUZZ_CHECK(others.clean());
            if (!ignoreStyle)
                FUZZ_CHECK(others.text == changed);
            const LineMerge::Result same = LineMerge::merge(base, changed, changed, options);
            FUZZ_CHECK(same.clean() && same.text == changed);
        }
    }

    // The choice for overlaps only matters where there are overlaps.
    LineMerge::Options keepTheirs, markers;
    keepTheirs.overlap = LineMerge::Options::Overlap::KeepTheirs;
    markers.overlap = LineMerge::Options::Overlap::Markers;
    const LineMerge::Result mine = LineMerge::merge(base, ours, theirs);
    const LineMerge::Result others = LineMerge::merge(base, ours, theirs, keepTheirs);
    const LineMerge::Result marked = LineMerge::merge(base, ours, theirs, markers);
    FUZZ_CHECK(mine.overlaps.size() == others.overlaps.size());
    FUZZ_CHECK(mine.overlaps.size() == marked.overlaps.size());
    if (mine.clean())
        FUZZ_CHECK(others.text == mine.text && marked.text == mine.text);
    for (const LineMerge::Overlap &o : mine.overlaps) {
        checkSpan(o.base, base);
        checkSpan(o.ours, ours);
        checkSpan(o.theirs, theirs);
    }

    // The diff's replacements rebuild the target exactly, in order and without overlap.
    const QList<LineDiff::Replacement> changes = LineDiff::replacements(ours, theirs);
    qsizetype at = 0;
    for (const LineDiff::Replacement &r : changes) {
        FUZZ_CHECK(r.offset >= at && r.size >= 0 && r.offset + r.size <= ours.size());
        at = r.offset + r.size;
    }
    FUZZ_CHECK(LineDiff::applied(ours, changes) == theirs);
    return 0;
}
