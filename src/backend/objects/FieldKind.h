#pragma once

#include "backend/objects/KeyTable.h"
#include "backend/objects/ServerObjectBase.h"
#include "backend/objects/ValueConversion.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace backend {

/// How one kind of field is read from a JSON value, written back, and stored in the snapshot. The reading
/// rules are the lenient ones of every record: what cannot be used leaves the field as it was.
template <class T, class = void>
struct FieldKind;

namespace detail {
template <class T, std::optional<T> (*Convert)(const eng::Value&)>
struct PlainKind {
    static bool Convert_(T& field, const eng::Value& value) {
        auto converted = Convert(value);
        if (converted) field = std::move(*converted);
        return bool(converted);
    }
    static void Read(T& field, const eng::Value& value, bool) { Convert_(field, value); }
    static eng::Value Write(const T& field, bool) { return field; }
    static eng::Value Save(const T& field) { return field; }
    static void Load(T& field, const eng::Value& value) {
        T loaded{};
        if (Convert_(loaded, value)) field = std::move(loaded);
    }
    // As an element of an array or dictionary.
    static void ReadElement(T& slot, const eng::Value& value, bool) {
        if (!value.IsNull()) Convert_(slot, value);
    }
    static bool ReadEntry(T& slot, const eng::Value& value) { return !value.IsNull() && Convert_(slot, value); }
};

inline std::optional<double> ToDecimal(const eng::Value& value) {
    if (value.IsNumber()) return value.AsDouble();
    return std::nullopt;
}
}  // namespace detail

template <>
struct FieldKind<bool> : detail::PlainKind<bool, &ValueConversion::ToBool> {};
template <>
struct FieldKind<int32_t> : detail::PlainKind<int32_t, &ValueConversion::ToInt> {};
template <>
struct FieldKind<int64_t> : detail::PlainKind<int64_t, &ValueConversion::ToLong> {
    static eng::Value Write(const int64_t& field, bool) { return eng::Value(field); }
    static eng::Value Save(const int64_t& field) { return eng::Value(field); }
};
template <>
struct FieldKind<float> : detail::PlainKind<float, &ValueConversion::ToFloat> {};
template <>
struct FieldKind<double> : detail::PlainKind<double, &detail::ToDecimal> {};
template <>
struct FieldKind<std::string> : detail::PlainKind<std::string, &ValueConversion::ToText> {
    static eng::Value Write(const std::string& field, bool) { return field.empty() ? eng::Value() : eng::Value(field); }
};

/// An untyped JSON table kept as it came (the custom settings of a cross-promotion location).
template <>
struct FieldKind<std::optional<eng::Table>> {
    static void Read(std::optional<eng::Table>& field, const eng::Value& value, bool) {
        if (const eng::Table* table = value.AsTable()) field = *table;
    }
    static eng::Value Write(const std::optional<eng::Table>& field, bool) {
        return field ? eng::Value(*field) : eng::Value();
    }
    static eng::Value Save(const std::optional<eng::Table>& field) { return Write(field, false); }
    static void Load(std::optional<eng::Table>& field, const eng::Value& value) {
        if (const eng::Table* table = value.AsTable())
            field = *table;
        else
            field.reset();
    }
};

/// A nested record; absent until its key arrives.
template <class R>
struct FieldKind<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<ServerObjectBase, R>>> {
    static void Read(std::shared_ptr<R>& field, const eng::Value& value, bool) {
        static const eng::Table empty;
        const eng::Table* table = value.AsTable();
        if (!field) field = std::make_shared<R>();
        field->ParseResponse(table ? *table : empty, true);
    }
    static eng::Value Write(const std::shared_ptr<R>& field, bool onlyUploadable) {
        return field ? eng::Value(field->GenerateHashTable(onlyUploadable)) : eng::Value(eng::Table());
    }
    static eng::Value Save(const std::shared_ptr<R>& field) { return field ? field->Save() : eng::Value(); }
    static void Load(std::shared_ptr<R>& field, const eng::Value& value) {
        if (value.IsNull()) {
            field.reset();
            return;
        }
        field = std::make_shared<R>();
        field->Load(value);
    }
    static void ReadElement(std::shared_ptr<R>& slot, const eng::Value& value, bool) {
        if (const eng::Table* table = value.AsTable()) {
            slot = std::make_shared<R>();
            slot->ParseResponse(*table, true);
        }
    }
    static bool ReadEntry(std::shared_ptr<R>& slot, const eng::Value& value) {
        const eng::Table* table = value.AsTable();
        if (!table) return false;
        if (!slot) slot = std::make_shared<R>();
        slot->ParseResponse(*table, true);
        return true;
    }
    static eng::Value WriteElement(const std::shared_ptr<R>& slot, bool onlyUploadable) {
        return slot ? eng::Value(slot->GenerateHashTable(onlyUploadable)) : eng::Value();
    }
    static int KeepBuiltIn(std::shared_ptr<R>& field, const std::shared_ptr<R>* builtIn) {
        return field ? field->KeepBuiltInValues(builtIn ? builtIn->get() : nullptr) : 0;
    }
};

/// An array; absent differs from empty, and an empty list leaves an array as it was unless asked otherwise.
template <class E>
struct FieldKind<std::optional<std::vector<E>>> {
    using Field = std::optional<std::vector<E>>;
    static void Read(Field& field, const eng::Value& value, bool initEmptyArrays) {
        static const eng::List empty;
        const eng::List* list = value.AsList();
        const eng::List& elements = list ? *list : empty;
        if (elements.empty() && !initEmptyArrays) return;
        std::vector<E> built(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) FieldKind<E>::ReadElement(built[i], elements[i], initEmptyArrays);
        field = std::move(built);
    }
    static eng::Value Write(const Field& field, bool onlyUploadable) {
        if (!field) return {};
        eng::List list;
        for (const E& element : *field) list.push_back(WriteElementOf(element, onlyUploadable));
        return list;
    }
    static eng::Value Save(const Field& field) {
        if (!field) return {};
        eng::List list;
        for (const E& element : *field) list.push_back(FieldKind<E>::Save(element));
        return list;
    }
    static void Load(Field& field, const eng::Value& value) {
        const eng::List* list = value.AsList();
        if (!list) {
            field.reset();
            return;
        }
        std::vector<E> loaded(list->size());
        for (size_t i = 0; i < list->size(); ++i) FieldKind<E>::Load(loaded[i], (*list)[i]);
        field = std::move(loaded);
    }
    // An array inside an array.
    static void ReadElement(Field& slot, const eng::Value& value, bool initEmptyArrays) {
        if (value.IsList()) Read(slot, value, initEmptyArrays);
    }
    static eng::Value WriteElement(const Field& slot, bool onlyUploadable) { return Write(slot, onlyUploadable); }
    // The element at the same index of the built-in array stands for each element.
    static int KeepBuiltIn(Field& field, const Field* builtIn)
        requires requires(E& e, const E* b) { FieldKind<E>::KeepBuiltIn(e, b); }
    {
        if (!field) return 0;
        int settled = 0;
        for (size_t i = 0; i < field->size(); ++i) {
            const E* standIn = builtIn && *builtIn && i < (*builtIn)->size() ? &(**builtIn)[i] : nullptr;
            settled += FieldKind<E>::KeepBuiltIn((*field)[i], standIn);
        }
        return settled;
    }

private:
    static eng::Value WriteElementOf(const E& element, bool onlyUploadable) {
        if constexpr (requires { FieldKind<E>::WriteElement(element, onlyUploadable); })
            return FieldKind<E>::WriteElement(element, onlyUploadable);
        else
            return FieldKind<E>::Write(element, onlyUploadable);
    }
};

/// A dictionary from text; entries the table carries replace or update those held, the others stay.
template <class E>
struct FieldKind<std::optional<std::map<std::string, E>>> {
    using Field = std::optional<std::map<std::string, E>>;
    static void Read(Field& field, const eng::Value& value, bool) {
        std::map<std::string, E> dictionary = field ? std::move(*field) : std::map<std::string, E>();
        if (const eng::Table* table = value.AsTable()) {
            for (const auto& [key, entry] : *table) {
                E slot = dictionary.contains(key) ? dictionary[key] : E{};
                if (FieldKind<E>::ReadEntry(slot, entry)) dictionary[key] = std::move(slot);
            }
        }
        field = std::move(dictionary);
    }
    static eng::Value Write(const Field& field, bool onlyUploadable) {
        eng::Table table;
        if (field)
            for (const auto& [key, element] : *field) table.Set(key, FieldKind<E>::Write(element, onlyUploadable));
        return table;
    }
    static eng::Value Save(const Field& field) {
        if (!field) return {};
        eng::Table table;
        for (const auto& [key, element] : *field) table.Set(key, FieldKind<E>::Save(element));
        return table;
    }
    static void Load(Field& field, const eng::Value& value) {
        const eng::Table* table = value.AsTable();
        if (!table) {
            field.reset();
            return;
        }
        std::map<std::string, E> loaded;
        for (const auto& [key, entry] : *table) FieldKind<E>::Load(loaded[key], entry);
        field = std::move(loaded);
    }
};

namespace detail {
template <class R, class T>
FieldMapping MakeMapping(std::string key, std::string name, T R::* member, bool uploadable) {
    FieldMapping mapping;
    mapping.key = std::move(key);
    mapping.name = std::move(name);
    mapping.uploadable = uploadable;
    mapping.read = [member](ServerObjectBase& object, const eng::Value& value, bool initEmptyArrays) {
        FieldKind<T>::Read(static_cast<R&>(object).*member, value, initEmptyArrays);
    };
    mapping.write = [member](const ServerObjectBase& object, bool onlyUploadable) {
        return FieldKind<T>::Write(static_cast<const R&>(object).*member, onlyUploadable);
    };
    mapping.save = [member](const ServerObjectBase& object) {
        return FieldKind<T>::Save(static_cast<const R&>(object).*member);
    };
    mapping.load = [member](ServerObjectBase& object, const eng::Value& value) {
        FieldKind<T>::Load(static_cast<R&>(object).*member, value);
    };
    if constexpr (requires(T& field, const T* builtIn) { FieldKind<T>::KeepBuiltIn(field, builtIn); })
        mapping.keepBuiltIn = [member](ServerObjectBase& object, const ServerObjectBase* builtIn) {
            return FieldKind<T>::KeepBuiltIn(static_cast<R&>(object).*member,
                                             builtIn ? &(static_cast<const R&>(*builtIn).*member) : nullptr);
        };
    return mapping;
}
}  // namespace detail

/// Declares that the JSON key `key` fills `member`.
template <class R, class T>
FieldMapping Key(std::string key, T R::* member, bool uploadable = false) {
    std::string name = key;
    return detail::MakeMapping(std::move(key), std::move(name), member, uploadable);
}

/// The values that a count, a duration or an amount may sensibly take, both ends included.
struct Range {
    double min = 0;
    double max = 0;
    bool Holds(double value) const { return value >= min && value <= max; }
};

/// Declares that the JSON key `key` fills the number `member` with a value inside `range`. A value outside it,
/// from an answer or from the snapshot, is refused: the field keeps what it held (its default in a new record)
/// until `KeepBuiltInValues` gives it the packaged document's value, which says so in one log line. The
/// snapshot keeps the refused value as it came, so that every later start judges it again by the packaged
/// document of its own build: one mistake in a served document must not reach every player's game.
template <class R, class T>
FieldMapping Key(std::string key, T R::* member, Range range) {
    static_assert(std::is_arithmetic_v<T>, "a range bounds a number");
    FieldMapping mapping = Key(key, member);
    auto guarded = [member, range, key](auto inner) {
        return [member, range, key, inner](ServerObjectBase& object, const eng::Value& value, const auto&... rest) {
            T& field = static_cast<R&>(object).*member;
            const T before = field;
            inner(object, value, rest...);
            if (range.Holds(double(field))) {
                object.Accept(key);
                return;
            }
            field = before;
            object.Refuse(key, value);
        };
    };
    mapping.read = guarded(mapping.read);
    mapping.load = guarded(mapping.load);
    mapping.save = [key, save = mapping.save](const ServerObjectBase& object) {
        const ServerObjectBase::RefusedValue* refused = object.FindRefused(key);
        return refused ? refused->value : save(object);
    };
    mapping.keepBuiltIn = [member, range, key](ServerObjectBase& object, const ServerObjectBase* builtIn) {
        ServerObjectBase::RefusedValue* refused = object.FindRefused(key);
        if (!refused || refused->settled) return 0;
        refused->settled = true;
        T& field = static_cast<R&>(object).*member;
        const bool packaged = builtIn && !builtIn->FindRefused(key);
        if (packaged) field = static_cast<const R&>(*builtIn).*member;
        eng::Log::Warning("settings: {} {} is outside {} to {}; the {} value {} is kept", key,
                          eng::Json::Encode(refused->value).value_or("?"), range.min, range.max,
                          packaged ? "packaged" : "default", field);
        return 1;
    };
    return mapping;
}

/// Declares a field that no JSON key fills but that the snapshot keeps.
template <class R, class T>
FieldMapping Stored(std::string name, T R::* member) {
    return detail::MakeMapping(std::string(), std::move(name), member, false);
}

}  // namespace backend
