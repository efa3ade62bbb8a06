/*
 * Writes a zip archive from in-memory members with libzip, for import tests. Each member's
 * compression can be set, and a member can be marked as a Unix symbolic link or given AES-256
 * encryption. The first libzip failure discards the archive and returns false with libzip's
 * message, which the callers use to skip or warn.
 */
#include "ZipBuilder.h"

#include <QFile>
#include <zip.h>

bool WriteZip(const QString &path, const QList<ZipMember> &members, QString *error) {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Removes any earlier file at the path. ZIP_CREATE and ZIP_TRUNCATE below also start from an
    // empty archive.
    QFile::remove(path);
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return fail(QStringLiteral("zip_open failed (%1)").arg(code));
    for (const ZipMember &m : members) {
        zip_source_t *source =
            zip_source_buffer(archive, m.data.constData(), zip_uint64_t(m.data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, m.name.constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        if (index < 0) {
            // zip_file_add takes the source only on success, so on failure it is freed here.
            zip_source_free(source);
            const QString why = QString::fromLocal8Bit(zip_strerror(archive));
            zip_discard(archive);
            return fail(why);
        }
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 m.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        if (m.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0120777) << 16);
        if (m.encrypted &&
            zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, "secret") != 0) {
            const QString why = QString::fromLocal8Bit(zip_strerror(archive));
            zip_discard(archive);
            return fail(why);
        }
    }
    if (zip_close(archive) != 0) {
        // The archive is still open after a failed close, so it is discarded to free it.
        const QString why = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        return fail(why);
    }
    return true;
}
