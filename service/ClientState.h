#pragma once
// What the services keep for one client connection, attached to it as its
// state: the login that every request of the connection is answered under,
// and the query service's result slots. The network layer sees of it only
// the user it marks logged off when the connection ends. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "net/ServerSocket.h"
#include "service/ResultSlots.h"

// The login data of a connection: written by the login, read by the request
// path; set selects the account set of every request.
struct CClientLogin {
  std::string userId;
  std::string userName;
  std::string userRight;
  std::string compCode;
  std::string depCode;
  std::string userPermit;
  std::string userLimit;
  std::string compCodeList;
  int32_t listFlag = 0;
  std::string syncDay;
  std::string lastLogon;
  int32_t set = 0;
  // The connection's name: set while it is blank, by each accepted login, so
  // that a login without a user id leaves it blank and the next login names
  // it; from then on it is the user id of the first accepted login that
  // carried one (a login whose commit fails gives the name back, with the
  // rest of the login). A login of that user into the connection's current
  // set on another connection ends this one. Its end logs that name off in
  // the set it is in then, and a login that moves it to another set logs
  // the name off in the set it leaves: both leave the user's row as it is
  // where another connection whose name finds that row is logged in as
  // that user of company "001" there.
  std::string name;
};

class CClientState : public CConnectionState {
 public:
  CLoggedOffUser LoggedOffUser() const override;

  CClientLogin login;
  // Made at the connection's first query: most connections never query.
  std::unique_ptr<CResultSlots> resultSlots;
};

// The services' state of the connection, attached at the first call.
CClientState& ClientStateOf(CServerSocket& socket);
// The connection's login, written through.
CClientLogin& LoginOf(CServerSocket& socket);
// The connection's login to read; an empty one before any is attached.
const CClientLogin& LoginOf(const CServerSocket& socket);
// The connection's result slots, made at the first call.
CResultSlots& ResultSlotsOf(CServerSocket& socket);
