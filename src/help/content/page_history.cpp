#include "help/content/page_history.h"

#include <algorithm>
#include <utility>

namespace zmr {

void PageHistory::Add(Entry entry)
{
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(m_historyNum), std::move(entry));
}

std::optional<QString> PageHistory::Back()
{
    if (!IsBackHistory() || m_entries.empty())
        return std::nullopt;
    return MoveTo(std::min(m_historyNum + 1, m_entries.size() - 1));
}

std::optional<QString> PageHistory::Next()
{
    if (!IsNextHistory())
        return std::nullopt;
    return MoveTo(m_historyNum - 1);
}

QString PageHistory::MoveTo(size_t index)
{
    m_historyNum = index;
    m_isBackHistory = index + 1 < m_entries.size();
    return m_entries[index].file;
}

} // namespace zmr
