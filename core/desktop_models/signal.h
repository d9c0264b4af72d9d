#pragma once
// How a model tells its views that it changed, without knowing them: a view connects a function
// and keeps the Connection for as long as it wants to hear; dropping the Connection disconnects.
// A signal may outlive its connections and a connection its signal. Single-threaded, like the
// models that use it.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
  struct Slot {
    std::size_t id;
    std::function<void(Args...)> call;
  };
  using Slots = std::vector<Slot>;

 public:
  class Connection {
   public:
    Connection() = default;
    Connection(std::weak_ptr<Slots> connected, std::size_t id)
        : slots_(std::move(connected)), id_(id) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
      Disconnect();
      slots_ = std::move(other.slots_);
      id_ = other.id_;
      other.slots_.reset();
      return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
      if (const auto connected = slots_.lock())
        std::erase_if(*connected, [this](const Slot& slot) { return slot.id == id_; });
      slots_.reset();
    }

   private:
    std::weak_ptr<Slots> slots_;
    std::size_t id_ = 0;
  };

  [[nodiscard]] Connection Connect(std::function<void(Args...)> call) {
    slots_->push_back({nextId_, std::move(call)});
    return Connection(slots_, nextId_++);
  }

  // A slot disconnected by an earlier one in the same emission is not called.
  void Emit(Args... args) const {
    std::vector<std::size_t> ids;
    for (const Slot& slot : *slots_) ids.push_back(slot.id);
    for (const std::size_t id : ids) {
      const auto found = std::find_if(slots_->begin(), slots_->end(),
                                      [id](const Slot& slot) { return slot.id == id; });
      if (found == slots_->end()) continue;
      const auto call = found->call;  // the slot may disconnect itself while it runs
      call(args...);
    }
  }

 private:
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
  std::size_t nextId_ = 0;
};
