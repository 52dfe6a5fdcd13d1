/*
 * Stands in for the platform's web views so that a test can play the page's part. Create makes a
 * view with a record of its own and files both in the Shared block that the test holds too. What
 * the view is asked goes into the record, and the test answers through the view's callbacks. A
 * record outlives its view, which marks it dead on destruction; until the next Pump sets the
 * matching entry in views to null, that pointer still names the destroyed view, so check alive
 * first.
 */
#pragma once

#include "platform/web/WebView.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// Web views as a test drives them: each notes what it is asked, and the test says when its page has
/// finished, failed or sent a message.
class FakeWebView : public eng::WebView {
public:
    struct Record {
        eng::WebViewOptions options;
        // In call order; both ways of running a script share the one list.
        std::vector<std::string> loads, scripts;
        bool alive = true;
    };
    explicit FakeWebView(std::shared_ptr<Record> record) : m_record(std::move(record)) {}
    ~FakeWebView() override { m_record->alive = false; }

    void Load(const std::string& url) override { m_record->loads.push_back(url); }
    void SetFrame(eng::Vec2 size) override { m_size = size; }
    eng::Vec2 Frame() const override { return m_size; }
    void EvaluateJavaScript(const std::string& script) override { m_record->scripts.push_back(script); }
    void AddJavaScript(const std::string& script, std::function<void()> added) override {
        m_record->scripts.push_back(script);
        // Runs before this call returns, so whatever waits for the script happens at once.
        if (added) added();
    }
    void Pointer(PointerAction, eng::Vec2) override {}
    eng::TextureId Texture() const override { return 0; }
    bool IsLoading() const override { return false; }

private:
    std::shared_ptr<Record> m_record;
    eng::Vec2 m_size{540, 960};
};

class FakeWebViews : public eng::WebViews::Backend {
public:
    struct Shared {
        std::vector<std::shared_ptr<FakeWebView::Record>> records;
        std::vector<FakeWebView*> views;  ///< parallel to records; null once gone
        bool available = true;
    };
    explicit FakeWebViews(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    std::unique_ptr<eng::WebView> Create(const eng::WebViewOptions& options) override {
        // Nothing is filed for a refused view, which keeps records and views the same length.
        if (!m_shared->available) return nullptr;
        auto record = std::make_shared<FakeWebView::Record>();
        record->options = options;
        auto view = std::make_unique<FakeWebView>(record);
        m_shared->records.push_back(record);
        m_shared->views.push_back(view.get());
        return view;
    }
    void Pump() override {
        for (size_t i = 0; i < m_shared->records.size(); ++i)
            if (!m_shared->records[i]->alive) m_shared->views[i] = nullptr;
    }

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace test
