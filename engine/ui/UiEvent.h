#pragma once
// An event of a widget (a click, a changed value) that game code listens to. Listeners
// added while the event is being raised are first called by the next raise; a listener
// removed while it is being raised is not called after its removal.

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            const bool stillListening = std::any_of(_listeners.begin(), _listeners.end(),
                                                    [&](const Entry& live) { return live.id == entry.id; });
            if (stillListening) entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _lastId = 0;
};

}  // namespace engine
