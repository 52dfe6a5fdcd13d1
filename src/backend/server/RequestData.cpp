/*
 * Stamps request arguments with the local time and turns them into a table and back; argsString is
 * not part of that table.
 */
#include "backend/server/Request.h"

#include "core/utils/TimeUtils.h"

namespace backend {

RequestData::RequestData() : time(core::TimeUtils::GetEpochTimeMills()) {}

eng::Table RequestData::GenerateHashTable() const {
    return eng::Table{{"args", args}, {"time", eng::Value(time)}, {"uri", uri}};
}

RequestData RequestData::FromHashtable(const eng::Table& table) {
    // A missing or wrongly typed entry keeps its default, which for "time" is the moment of this
    // call.
    RequestData data;
    if (const eng::Value* a = table.Find("args"); a && a->IsTable()) data.args = *a->AsTable();
    if (const eng::Value* t = table.Find("time"); t && t->IsInteger()) data.time = *t->AsLong();
    if (const eng::Value* u = table.Find("uri"); u && u->IsString()) data.uri = *u->AsString();
    return data;
}

}  // namespace backend
