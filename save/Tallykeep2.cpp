/*
 * Holds the save system's shared state in one function-local static and hands it out through
 * static accessors. Every accessor but BroadcastAll goes through state(), which on first use loads
 * the settings from the current world's paths and copies the key out of them. The cipher is built
 * later still, when something first asks for it. BroadcastAll touches none of this state and hands
 * its message to the current world's receivers.
 */
#include "save/Tallykeep2.hpp"

#include <optional>

#include "host/core/CurrentWorld.hpp"
#include "host/core/MessageReceivers.hpp"
#include "host/core/Ref.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/World.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/TLK2_store.hpp"
#include "save/detail/SlotCipher.hpp"

namespace tlk2 {

namespace {

struct State {
  std::optional<TLK2_store> storage;
  std::string encryptionKey;
  std::optional<SlotCipher> cipher;
  host::Ref<TLK2_Manager> manager;
  std::string testFilePath;
  host::Ref<TLK2_ValueTransitor> valueTransitor;
};

State& rawState() {
  static State state;
  // Constructed after the state it refers to, so at exit it is destroyed first and never refers to
  // a dead state.
  static const host::StaticReset reset(state);
  return state;
}

// The state, with the settings and key loaded on first use.
State& state() {
  State& current = rawState();
  // Empty storage is the mark for "not loaded yet". If load throws, it stays empty and the next
  // call tries again.
  if (!current.storage) {
    current.storage = TLK2_store::load(host::currentWorld().paths());
    current.encryptionKey = current.storage->EncryptionKey;
  }
  return current;
}

}  // namespace

const TLK2_store& Tallykeep2::Storage() { return *state().storage; }

TLK2_Manager* Tallykeep2::Manager() { return state().manager.get(); }

void Tallykeep2::setManager(TLK2_Manager* manager) { state().manager.reset(manager); }

const std::string& Tallykeep2::EncryptionKey() { return state().encryptionKey; }

const std::string& Tallykeep2::tst_filePath() { return state().testFilePath; }

void Tallykeep2::setTstFilePath(std::string path) { state().testFilePath = std::move(path); }

TLK2_ValueTransitor* Tallykeep2::ValueTransitor() { return state().valueTransitor.get(); }

void Tallykeep2::setValueTransitor(TLK2_ValueTransitor* transitor) {
  state().valueTransitor.reset(transitor);
}

const SlotCipher& Tallykeep2::cipher() {
  State& current = state();
  // Built once from the loaded key and then reused. If the constructor throws, the optional stays
  // empty, so each later call throws again instead of using a half-made cipher.
  if (!current.cipher) current.cipher.emplace(current.encryptionKey);
  return *current.cipher;
}

std::string Tallykeep2::Encrypt(std::string_view toEncrypt) { return cipher().encrypt(toEncrypt); }

std::string Tallykeep2::Decrypt(std::string_view toDecrypt) { return cipher().decrypt(toDecrypt); }

void Tallykeep2::BroadcastAll(std::string_view function, const std::any& msg) {
  host::currentWorld().service<host::MessageReceivers>().broadcastFromRoots(function, msg);
}

}  // namespace tlk2
