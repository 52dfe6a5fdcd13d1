/*
 * Checks two text forms a request depends on: how header names and values are normalised, and how
 * a payload table becomes a form body.
 */
#include "backend/http/HttpRequest.h"
#include "backend/server/Server.h"

#include <gtest/gtest.h>

TEST(HttpRequest, HeaderNamesAreTrimmedAndLowerCased) {
    backend::http::Request request("POST", "https://live.test:743/users", std::string("{}"));
    request.AddHeader(" X-Trace ", " one ");
    request.AddHeader("x-trace", "two");
    EXPECT_EQ(request.GetHeader("content-type"), "application/json");
    // AddHeader keeps both values under one name, and GetHeader returns the first, here with its
    // spaces trimmed. SetHeader below replaces the whole list.
    EXPECT_EQ(request.GetHeader("X-TRACE"), "one");
    EXPECT_EQ(request.GetHeaders("x-trace"), (std::vector<std::string>{"one", "two"}));
    request.SetHeader("X-Trace", "three");
    EXPECT_EQ(request.GetHeaders("x-trace"), (std::vector<std::string>{"three"}));
    EXPECT_EQ(request.GetHeader("missing"), "");
}

TEST(RequestEnvelope, QueryKeepsTheTablesOrderAndFormEscapes) {
    eng::Table payload{{"install_id", "a b+c"},
                       {"utc_offset", eng::Value(int64_t(-5))},
                       {"auth_resource_variant", ""},
                       {"request_data", R"({"args": {}})"},
                       {"absent", eng::Value()}};
    // A space becomes "+", so a real plus has to be written as %2B. An empty string leaves nothing
    // after "=", while a null value is written as the word null.
    EXPECT_EQ(backend::Server::SerializePayload(payload),
              "install_id=a+b%2Bc&utc_offset=-5&auth_resource_variant=&request_data=%7B%22args%22%3A+%7B%7D%7D"
              "&absent=null");
}
