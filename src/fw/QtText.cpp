/*
 * Converts between byte strings and QString; for display, Shift-JIS is tried only when decoding as
 * UTF-8 reports an error.
 */
#include "fw/QtText.h"

#include <QByteArray>
#include <QStringDecoder>

namespace fw {

QString ToQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
    return text.toStdString();
}

QString DisplayText(const std::string& bytes) {
    // Shares the caller's bytes without copying, so raw must not outlive them.
    const QByteArray raw =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder shiftJis("Shift_JIS", QStringDecoder::Flag::Stateless);
    // Without that codec in Qt, the UTF-8 result stands, replacement characters included.
    if (!shiftJis.isValid())
        return text;
    return shiftJis.decode(raw);
}

}  // namespace fw
