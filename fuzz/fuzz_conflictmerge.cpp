// Merging a conflict copy: the names of copies, and the three-way merges of sectioned
// documents and plain texts. The input is cut into the base, our text and the copy's at the
// first two 0 bytes; the copy's text also serves as a file name.

#include "FuzzSupport.h"

#include "history/ConflictCopy.h"
#include "history/DocumentMerge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray base = parts.value(0);
    const QByteArray ours = parts.value(1);
    const QByteArray theirs = parts.value(2);

    if (const auto name = RecogniseConflictCopy(QString::fromUtf8(theirs.left(300))))
        FUZZ_CHECK(!name->label.isEmpty() && !name->original.isEmpty());

    // A plain text the copy left as it was merges to ours, byte for byte.
    const MergeOutcome plain = MergePlainTexts(base, ours, base, "fuzz");
    FUZZ_CHECK(plain.clean() && plain.text == ours);
    MergePlainTexts(base, ours, theirs, "fuzz");

    // Sectioned: never a crash, whatever the three texts hold; the same copy twice is clean.
    const MergeOutcome sectioned = MergeSectionedTexts(base, ours, theirs, "fuzz");
    FUZZ_CHECK(sectioned.keptBoth.size() <= sectioned.notices.size());
    const MergeOutcome same = MergeSectionedTexts(base, ours, ours, "fuzz");
    FUZZ_CHECK(same.keptBoth.isEmpty());
    return 0;
}
