/*
 * Implements Value, a variant holding one JSON value, and Table, a vector of members in insertion
 * order. The two nest: a Value holds its list or table through a shared_ptr that copying never
 * shares, and a Table's members are Values. Lookups by key go through Find, which scans small
 * tables and asks the hash index m_index in larger ones. The index stores positions in m_members,
 * so code that changes those positions must update it before the next lookup.
 */
#include "platform/data/Value.h"

#include <cmath>
#include <utility>

namespace eng {

Table::Table(std::initializer_list<Member> members) {
    for (const auto& m : members) Set(m.first, m.second);
}

// Gives the slot that holds the key, or the free slot where it would go. Needs a non-empty index
// whose size is a power of two, since the mask stands in for a remainder, and at least one free
// slot, or the search for an absent key would not end.
size_t Table::Slot(std::string_view key) const {
    const size_t mask = m_index.size() - 1;
    size_t slot = std::hash<std::string_view>()(key) & mask;
    while (m_index[slot] != 0 && m_members[m_index[slot] - 1].first != key) slot = (slot + 1) & mask;
    return slot;
}

void Table::AddToIndex(size_t member) {
    // Kept at most half full, so that a search ends soon.
    if ((m_members.size() + 1) * 2 > m_index.size()) return Reindex();
    m_index[Slot(m_members[member].first)] = uint32_t(member + 1);
}

// Thirteen members give 64 slots, as 32 is less than 52; adding the 32nd brings a rebuild with
// 128. With twelve or fewer the index stays empty and Find scans.
void Table::Reindex() {
    m_index.clear();
    if (m_members.size() <= kIndexFrom) return;
    size_t size = 32;
    while (size < m_members.size() * 4) size *= 2;
    m_index.assign(size, 0);
    for (size_t i = 0; i < m_members.size(); ++i) m_index[Slot(m_members[i].first)] = uint32_t(i + 1);
}

const Value* Table::Find(std::string_view key) const {
    if (!m_index.empty()) {
        const uint32_t at = m_index[Slot(key)];
        return at ? &m_members[at - 1].second : nullptr;
    }
    for (const auto& m : m_members)
        if (m.first == key) return &m.second;
    return nullptr;
}

Value* Table::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

Value& Table::operator[](std::string_view key) {
    if (Value* v = Find(key)) return *v;
    m_members.emplace_back(std::string(key), Value());
    if (!m_index.empty() || m_members.size() > kIndexFrom) AddToIndex(m_members.size() - 1);
    // The reference lasts only until the next insertion or erasure, which may move the members.
    return m_members.back().second;
}

void Table::Set(std::string key, Value value) {
    if (Value* v = Find(key)) {
        *v = std::move(value);
        return;
    }
    m_members.emplace_back(std::move(key), std::move(value));
    if (!m_index.empty() || m_members.size() > kIndexFrom) AddToIndex(m_members.size() - 1);
}

bool Table::Erase(std::string_view key) {
    for (auto it = m_members.begin(); it != m_members.end(); ++it) {
        if (it->first == key) {
            m_members.erase(it);
            if (!m_index.empty()) Reindex();  // the members after it moved up
            return true;
        }
    }
    return false;
}

// Order counts: the same members in another order make an unequal table.
bool Table::operator==(const Table& other) const { return m_members == other.m_members; }

Value::Value(Table t) : m_data(std::make_shared<Table>(std::move(t))) {}

// Lists and tables are copied deeply, so a Value behaves as a plain value.
Value::Value(const Value& other) { *this = other; }

Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    if (auto* l = std::get_if<std::shared_ptr<List>>(&other.m_data)) {
        m_data = std::make_shared<List>(**l);
    } else if (auto* t = std::get_if<std::shared_ptr<Table>>(&other.m_data)) {
        m_data = std::make_shared<Table>(**t);
    } else {
        m_data = other.m_data;
    }
    return *this;
}

bool Value::IsNumber() const {
    Kind k = GetKind();
    return k == Kind::Int || k == Kind::Long || k == Kind::Float || k == Kind::Double;
}

std::optional<bool> Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&m_data)) return *b;
    return std::nullopt;
}

std::optional<int64_t> Value::AsLong() const {
    switch (GetKind()) {
        case Kind::Int:
            return std::get<int32_t>(m_data);
        case Kind::Long:
            return std::get<int64_t>(m_data);
        case Kind::Float:
        case Kind::Double: {
            double d = *AsDouble();
            // The upper limit is 2^63 itself, one more than INT64_MAX, so it would overflow the
            // cast; -2^63 fits and passes. The cast drops the fraction: 2.7 gives 2 and -2.7 gives
            // -2.
            if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18) return std::nullopt;
            return int64_t(d);
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> Value::AsDouble() const {
    switch (GetKind()) {
        case Kind::Int:
            return double(std::get<int32_t>(m_data));
        case Kind::Long:
            return double(std::get<int64_t>(m_data));
        case Kind::Float:
            return double(std::get<float>(m_data));
        case Kind::Double:
            return std::get<double>(m_data);
        default:
            return std::nullopt;
    }
}

int32_t Value::GetInt(int32_t fallback) const {
    auto l = AsLong();
    // A number out of range gives the fallback, not a clipped value.
    if (!l || *l > INT32_MAX || *l < INT32_MIN) return fallback;
    return int32_t(*l);
}

const std::string* Value::AsString() const { return std::get_if<std::string>(&m_data); }

std::string Value::GetString(std::string_view fallback) const {
    if (auto* s = AsString()) return *s;
    return std::string(fallback);
}

const List* Value::AsList() const {
    auto* p = std::get_if<std::shared_ptr<List>>(&m_data);
    return p ? p->get() : nullptr;
}
List* Value::AsList() {
    auto* p = std::get_if<std::shared_ptr<List>>(&m_data);
    return p ? p->get() : nullptr;
}
const Table* Value::AsTable() const {
    auto* p = std::get_if<std::shared_ptr<Table>>(&m_data);
    return p ? p->get() : nullptr;
}
Table* Value::AsTable() {
    auto* p = std::get_if<std::shared_ptr<Table>>(&m_data);
    return p ? p->get() : nullptr;
}

const Value& Value::Null() {
    static const Value null;
    return null;
}

// A missing member gives the shared Null, so lookups can be chained: v["a"]["b"] is Null when "a"
// is absent.
const Value& Value::operator[](std::string_view key) const {
    if (const Table* t = AsTable())
        if (const Value* v = t->Find(key)) return *v;
    return Null();
}

const Value& Value::operator[](size_t index) const {
    if (const List* l = AsList())
        if (index < l->size()) return (*l)[index];
    return Null();
}

Value& Value::operator[](std::string_view key) {
    // Any former value, such as a string or a list, is lost here.
    if (!IsTable()) m_data = std::make_shared<Table>();
    return (*AsTable())[key];
}

// An Int 1 and a Long 1 are unequal. Lists and tables are compared by content, since comparing
// m_data would compare their pointers.
bool Value::operator==(const Value& other) const {
    if (GetKind() != other.GetKind()) return false;
    if (const List* l = AsList()) return *l == *other.AsList();
    if (const Table* t = AsTable()) return *t == *other.AsTable();
    return m_data == other.m_data;
}

}  // namespace eng
