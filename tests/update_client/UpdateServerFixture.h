#pragma once
// A test server in the test's own process, set as the update client's base URL for the test's length.
#include <gtest/gtest.h>

#include <string>

#include "app/update/UpdateService.h"
#include "http/HttpTestServer.h"

class UpdateServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        SetUpdateServiceBaseUrl(server.BaseUrl().c_str());
    }
    void TearDown() override {
        server.Stop();
        ClearUpdateServiceBaseUrl();
    }

    static httptest::ScriptedReply Json(const std::string& body, int status = 200) {
        httptest::ScriptedReply reply;
        reply.status = status;
        reply.body = body;
        return reply;
    }

    httptest::HttpTestServer server;
};
