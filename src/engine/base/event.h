#pragma once
// Multicast events with scoped connections.
//
// Handlers run in subscription order. Connecting, disconnecting and raising again are all safe during a
// raise: a handler connected during a raise first runs on the next one, and one disconnected is skipped.
// Destroying the event itself from inside a handler is safe too: the raise that began still reaches the
// handlers it began with. A Connection disconnects when it is
// destroyed, so a subscriber that holds its connections can never be called after it is gone.
//
// Raising allocates nothing, and neither does connecting once the event has held as many handlers before:
// a fight raises and re-subscribes thousands of times a second (hits, casts, every change of target), so
// handlers sit in one array that only grows, with disconnected places swept out between raises.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorvane {

namespace detail {

// What a connection needs of its event, whatever the event's arguments.
class EventSlots {
  public:
    virtual ~EventSlots() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};

}  // namespace detail

class Connection {
  public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventSlots> slots, std::uint64_t id)
        : _slots(std::move(slots)), _id(id) {}
    Connection(Connection&& other) noexcept
        : _slots(std::exchange(other._slots, {})), _id(std::exchange(other._id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slots = std::exchange(other._slots, {});
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const std::shared_ptr<detail::EventSlots> slots = _slots.lock())
            slots->Disconnect(_id);
        _slots.reset();
        _id = 0;
    }
    bool IsConnected() const {
        const std::shared_ptr<detail::EventSlots> slots = _slots.lock();
        return slots != nullptr && slots->IsConnected(_id);
    }

    // Lets the handler outlive this object; for handlers that capture nothing that can die.
    void Release() {
        _slots.reset();
        _id = 0;
    }

  private:
    std::weak_ptr<detail::EventSlots> _slots;
    std::uint64_t _id = 0;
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
        if (!_slots)
            _slots = std::make_shared<Slots>();
        return Connection(_slots, _slots->Add(std::function<void(Args...)>(std::forward<Handler>(handler))));
    }

    void Raise(Args... args) const {
        if (!_slots)
            return;
        // Held for the raise: a handler may destroy the event.
        const std::shared_ptr<Slots> slots = _slots;
        slots->Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return HandlerCount() > 0; }
    std::size_t HandlerCount() const { return _slots ? _slots->Count() : 0; }
    void DisconnectAll() {
        if (_slots)
            _slots->DisconnectAll();
    }

  private:
    class Slots final : public detail::EventSlots {
      public:
        std::uint64_t Add(std::function<void(Args...)> handler) {
            const std::uint64_t id = _nextId++;
            // The array being walked must not move under a raise.
            (_raising > 0 ? _pending : _slots).push_back(Slot{id, std::move(handler), true});
            return id;
        }

        void Raise(Args&... args) {
            ++_raising;
            const RaiseEnd end{*this};
            const std::size_t count = _slots.size();
            for (std::size_t i = 0; i < count; ++i)
                if (_slots[i].connected)
                    _slots[i].handler(args...);
        }

        void Disconnect(std::uint64_t id) override {
            Slot* slot = Find(*this, id);
            if (slot == nullptr || !slot->connected)
                return;
            slot->connected = false;
            ++_disconnected;
            // A handler may be the one running: during a raise its captures wait for the raise's end.
            if (_raising > 0 || _releasing) {
                _hasEndedHandlers = true;
                return;
            }
            // Moved out first, since destroying it may end other connections of this event.
            const std::function<void(Args...)> released = std::move(slot->handler);
            slot->handler = nullptr;
            Sweep();
        }
        bool IsConnected(std::uint64_t id) const override {
            const Slot* slot = Find(*this, id);
            return slot != nullptr && slot->connected;
        }

        std::size_t Count() const { return _slots.size() + _pending.size() - _disconnected; }
        void DisconnectAll() {
            for (std::vector<Slot>* list : {&_slots, &_pending})
                for (Slot& slot : *list)
                    if (slot.connected) {
                        slot.connected = false;
                        ++_disconnected;
                    }
            _hasEndedHandlers = true;
            if (_raising == 0)
                ReleaseEnded();
        }

      private:
        struct Slot {
            std::uint64_t id;
            std::function<void(Args...)> handler;
            bool connected;
        };

        struct RaiseEnd {
            Slots& slots;
            ~RaiseEnd() {
                if (--slots._raising == 0)
                    slots.Settle();
            }
        };

        // Ids only grow and both arrays keep their order, so a search by id halves.
        template <class Self>
        static auto Find(Self& self, std::uint64_t id) -> decltype(&self._slots[0]) {
            for (auto* list : {&self._slots, &self._pending}) {
                const auto it =
                    std::lower_bound(list->begin(), list->end(), id,
                                     [](const Slot& slot, std::uint64_t key) { return slot.id < key; });
                if (it != list->end() && it->id == id)
                    return &*it;
            }
            return nullptr;
        }

        // After the outermost raise: the handlers connected during it join, those ended during it go.
        void Settle() {
            for (Slot& slot : _pending)
                _slots.push_back(std::move(slot));
            _pending.clear();
            if (_hasEndedHandlers)
                ReleaseEnded();
            else
                Sweep();
        }

        // Destroys the handlers of ended connections, by index and one at a time, since a handler's captures
        // may connect to or disconnect from this event as they go.
        void ReleaseEnded() {
            if (_releasing)
                return;
            _releasing = true;
            while (std::exchange(_hasEndedHandlers, false))
                for (std::size_t i = 0; i < _slots.size(); ++i)
                    if (!_slots[i].connected && _slots[i].handler) {
                        const std::function<void(Args...)> released = std::move(_slots[i].handler);
                        _slots[i].handler = nullptr;
                    }
            _releasing = false;
            Sweep();
        }

        // Ended places are swept out once they are half the array, so that ending one of many handlers
        // costs no walk over all of them. Their handlers are gone by then.
        void Sweep() {
            if (_releasing || _disconnected == 0 || _disconnected * 2 < _slots.size())
                return;
            std::erase_if(_slots, [](const Slot& slot) { return !slot.connected; });
            _disconnected = 0;
        }

        std::vector<Slot> _slots;
        std::vector<Slot> _pending;
        std::uint64_t _nextId = 1;
        int _raising = 0;
        // Ended places still in the arrays.
        std::size_t _disconnected = 0;
        bool _hasEndedHandlers = false;
        bool _releasing = false;
    };

    std::shared_ptr<Slots> _slots;
};

}  // namespace quorvane
