#pragma once
// Multicast events with scoped connections.
//
// Handlers run in subscription order. Connecting, disconnecting and raising again are all safe during a
// raise: a handler connected during a raise first runs on the next one, and one disconnected is skipped.
// Destroying the event itself from inside a handler is safe too: the raise that began still reaches the
// handlers it began with. A Connection disconnects when it is
// destroyed, so a subscriber that holds its connections can never be called after it is gone.

#include <sigc++/signal.h>

#include <utility>
#include <vector>

namespace quorvane {

class Connection {
  public:
    Connection() = default;
    explicit Connection(sigc::connection connection) : _connection(std::move(connection)) {}
    Connection(Connection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() { _connection.disconnect(); }
    bool IsConnected() const { return _connection.connected(); }

    // Lets the handler outlive this object; for handlers that capture nothing that can die.
    void Release() { _connection = {}; }

  private:
    sigc::connection _connection;
};

// Holds the connections of one owner, all ended together.
class Connections {
  public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    Connections& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    void Clear() { _connections.clear(); }
    bool Empty() const { return _connections.empty(); }

  private:
    std::vector<Connection> _connections;
};

template <class... Args>
class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Handler>
    [[nodiscard]] Connection Connect(Handler&& handler) {
        return Connection(_signal.connect(std::forward<Handler>(handler)));
    }

    void Raise(Args... args) const { _signal.emit(args...); }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return !_signal.empty(); }
    std::size_t HandlerCount() const { return _signal.size(); }
    void DisconnectAll() { _signal.clear(); }

  private:
    sigc::signal<void(Args...)> _signal;
};

}  // namespace quorvane
