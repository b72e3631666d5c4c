/*
 * Parses a packed folder tree in a single pass from front to back. Volume checks the signature and
 * calls Items, which calls Item for each entry, and Item calls Items again for a folder. They all
 * consume m_rest through Take and share m_failed, so the result counts only after Volume's last
 * test.
 */
#include "help/content/virtual_volume.h"

#include <QByteArrayView>
#include <QtEndian>

#include <utility>

namespace zmr {
namespace {

// Once a read has failed, every later one gives nothing, so one test at the end is enough.
class VolumeReader {
public:
    explicit VolumeReader(QByteArrayView volume) : m_rest(volume) {}

    std::optional<std::vector<VolumeItem>> Volume()
    {
        if (!Accept("ZMRVV1"))
            return std::nullopt;
        std::vector<VolumeItem> root = Items(0);
        if (m_failed || !m_rest.isEmpty())
            return std::nullopt;
        return root;
    }

private:
    std::vector<VolumeItem> Items(int depth)
    {
        std::vector<VolumeItem> items;
        // The root has depth 0, so 32 folders may lie inside one another. The failure makes the
        // count below read as 0.
        if (depth > kMaxVolumeDepth)
            m_failed = true;
        // A count larger than the data can fill ends with the first item that cannot be read.
        for (quint32 left = Number(); left > 0 && !m_failed; --left)
            items.push_back(Item(depth));
        return items;
    }

    VolumeItem Item(int depth)
    {
        VolumeItem item;
        item.isFolder = Accept("D");
        if (!item.isFolder && !Accept("F"))
            m_failed = true;
        item.name = QString::fromUtf8(Take(Number()));
        if (item.isFolder) {
            item.items = Items(depth + 1);
        } else {
            item.data = Take(Number()).toByteArray();
        }
        return item;
    }

    quint32 Number()
    {
        const QByteArrayView bytes = Take(sizeof(quint32));
        return m_failed ? 0 : qFromBigEndian<quint32>(bytes.data());
    }

    bool Accept(QByteArrayView expected)
    {
        return m_rest.startsWith(expected) && !Take(expected.size()).isEmpty();
    }

    QByteArrayView Take(qint64 length)
    {
        if (length > m_rest.size())
            m_failed = true;
        if (m_failed)
            return {};
        // The old view still starts at the bytes asked for, while m_rest already begins after
        // them.
        return std::exchange(m_rest, m_rest.sliced(length)).first(length);
    }

    QByteArrayView m_rest;
    bool m_failed = false;
};

} // namespace

std::optional<std::vector<VolumeItem>> ParseVolume(const QByteArray& volume)
{
    return VolumeReader(volume).Volume();
}

} // namespace zmr
