#include "service/ClientState.h"

CLoggedOffUser CClientState::LoggedOffUser() const { return {login.name, login.set}; }

CClientState& ClientStateOf(CServerSocket& socket) {
  // Only this file attaches a state, so the one attached is of this type.
  return socket.AttachedState<CClientState>();
}

CClientLogin& LoginOf(CServerSocket& socket) { return ClientStateOf(socket).login; }

const CClientLogin& LoginOf(const CServerSocket& socket) {
  static const CClientLogin kNoLogin;
  const auto* state = static_cast<const CClientState*>(socket.State());
  return state ? state->login : kNoLogin;
}

CResultSlots& ResultSlotsOf(CServerSocket& socket) {
  CClientState& state = ClientStateOf(socket);
  if (!state.resultSlots) state.resultSlots = std::make_unique<CResultSlots>();
  return *state.resultSlots;
}
