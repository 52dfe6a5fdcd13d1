#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Value;

class Table;
using List = std::vector<Value>;

/// An untyped JSON value. Numbers keep the width the reader chose (32-bit or 64-bit integer, 32-bit float),
/// because stored files depend on it; doubles exist only for values that the game builds itself.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Long, Float, Double, String, List, Table };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    Value(int32_t i) : m_data(i) {}
    Value(int64_t l) : m_data(l) {}
    Value(float f) : m_data(f) {}
    Value(double d) : m_data(d) {}
    Value(const char* s) : m_data(std::string(s)) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(std::string_view s) : m_data(std::string(s)) {}
    Value(List l) : m_data(std::make_shared<List>(std::move(l))) {}
    Value(Table t);
    Value(const Value& other);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&&) noexcept = default;
    Value(unsigned u) : m_data(int64_t(u)) {}

    Kind GetKind() const { return Kind(m_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const;
    bool IsInteger() const { return GetKind() == Kind::Int || GetKind() == Kind::Long; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsTable() const { return GetKind() == Kind::Table; }

    // Exact accessors: empty when the kind differs (numbers of any width convert to the asked one).
    std::optional<bool> AsBool() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    const std::string* AsString() const;
    const List* AsList() const;
    List* AsList();
    const Table* AsTable() const;
    Table* AsTable();

    // Lenient accessors with a fallback.
    bool GetBool(bool fallback = false) const { return AsBool().value_or(fallback); }
    int32_t GetInt(int32_t fallback = 0) const;
    int64_t GetLong(int64_t fallback = 0) const { return AsLong().value_or(fallback); }
    float GetFloat(float fallback = 0) const { return float(AsDouble().value_or(fallback)); }
    double GetDouble(double fallback = 0) const { return AsDouble().value_or(fallback); }
    std::string GetString(std::string_view fallback = {}) const;

    /// Member of a table, or null for anything else.
    const Value& operator[](std::string_view key) const;
    /// Element of a list, or null when out of range or not a list.
    const Value& operator[](size_t index) const;
    /// Makes this a table when it is not one, and gives its member.
    Value& operator[](std::string_view key);
    Value& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }

    bool operator==(const Value& other) const;

    static const Value& Null();

private:
    using Data = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::shared_ptr<List>,
                              std::shared_ptr<Table>>;
    Data m_data;
};

/// A string-keyed table that keeps its members in insertion order, as the JSON readers produce them. A large
/// table keeps an index of its keys by hash, so that finding a member costs the same in a table of fifty thousand
/// as in one of ten. Members' keys are not to be changed through the iterators.
class Table {
public:
    using Member = std::pair<std::string, Value>;

    Table() = default;
    Table(std::initializer_list<Member> members);

    /// The member's value, or null when absent.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Inserts a null member at the end when absent.
    Value& operator[](std::string_view key);
    /// Replaces an existing member in place, otherwise appends.
    void Set(std::string key, Value value);
    bool Erase(std::string_view key);

    size_t Size() const { return m_members.size(); }
    bool Empty() const { return m_members.empty(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }
    auto begin() { return m_members.begin(); }
    auto end() { return m_members.end(); }

    bool operator==(const Table& other) const;

private:
    /// Tables with more members than this keep the index.
    static constexpr size_t kIndexFrom = 12;

    size_t Slot(std::string_view key) const;
    void AddToIndex(size_t member);
    void Reindex();

    std::vector<Member> m_members;
    /// Open addressing: each slot holds a member's position plus one, or 0 when free; empty below kIndexFrom.
    std::vector<uint32_t> m_index;
};

}  // namespace eng
