/*
 * Builds the backend requests that create, fetch, update and sign in a player, and hands the
 * answers to a delegate. The static PlayersRequest methods turn their options into a Request and
 * queue it; PlayerServer wraps them, picks the Player out of the answer and calls IDelegate.
 * Creation and fetching queue directly on the Server passed in, while the other requests go
 * through requests::Queue. One hook, set through SetNewUserCreatedServerCallback, is shared by
 * every creation.
 */
#include "backend/requests/PlayerRequests.h"

#include "backend/server/Server.h"
#include "core/crash/FirebaseManager.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

namespace backend {
namespace {
// Read when a creation answer arrives, not when the request is queued, so replacing it also
// affects creations already under way.
eng::Resettable<PlayersRequest::NewUserCreatedCallback> s_newUserCreatedServerCallback{};

eng::List Texts(const std::vector<std::string>& texts) {
    eng::List list;
    for (const auto& t : texts) list.push_back(t);
    return list;
}
}  // namespace

void PlayersRequest::UsersOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    // Set even without ids; the key then holds an empty list.
    args.Set("player_ids", Texts(playerIDs));
}

// An empty string counts as not set, so this path never sends an empty value. With countryCode
// "DE" and the rest empty, the loop adds just "country" = "DE" to the base entries.
void PlayersRequest::UpdateOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    // Each key is paired with a pointer to its member, valid for this call. A new field needs a
    // row here as well as a member, or it is not sent.
    const std::pair<const char*, const std::string*> fields[] = {{"country", &countryCode},
                                                                 {"facebook_auth_code", &facebookAuthCode},
                                                                 {"facebook_id", &facebookID},
                                                                 {"facebook_business_token", &businessToken},
                                                                 {"name", &name},
                                                                 {"push_notification_token", &notificationToken},
                                                                 {"advertising_id", &advertisingID},
                                                                 {"vendor_id", &vendorID},
                                                                 {"adjust_id", &adjustID}};
    for (const auto& [key, value] : fields)
        if (!value->empty()) args.Set(key, *value);
}

void PlayersRequest::UpdatePlayerAcquisitionDataOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    // The key is present even without an acquisition; it then holds an empty table.
    args.Set("acquisition", acquisition ? eng::Value(acquisition->GenerateHashTable(false)) : eng::Value(eng::Table()));
}

// Replaces the earlier hook. An empty callback turns it off, because CreateUser tests the hook
// before calling it.
void PlayersRequest::SetNewUserCreatedServerCallback(NewUserCreatedCallback callback) {
    s_newUserCreatedServerCallback = std::move(callback);
}

// Carries its data in unAuthPayload instead of requestData.args. Success is wrapped, so the
// caller's callback only sees an answer whose first hit is a Player with a non-empty objectID. The
// cache callback is passed on without that check.
std::string PlayersRequest::CreateUser(Server& server, const std::string& locale, ErrorCallback error,
                                       AnswerCallback success, AnswerCallback cache,
                                       const std::optional<eng::Table>& abGroups, const std::string& vendorId) {
    Request request;
    request.method = "POST";
    request.endpoint = "users";
    request.forceDoRequest = true;
    eng::Table payload{{"locale", locale}};
    // Left out when there are no groups, whereas vendor_id is sent even when empty.
    if (abGroups) payload.Set("client_ab_groups", *abGroups);
    payload.Set("vendor_id", vendorId);
    request.unAuthPayload = payload;
    // The creation hook runs before the caller hears of the new player. An answer without a player is a
    // failed creation: nothing of it is saved.
    AnswerCallback wrapped = [success, error](const std::shared_ptr<ResponseObjectHandler>& answer) {
        auto player = answer ? answer->GetHitFromIndex<Player>(0) : nullptr;
        // Catches three cases at once: a null answer, no Player at index 0, and a Player with an
        // empty objectID.
        if (!player || player->objectID.empty()) {
            if (error) error(ErrorTable{{"code", Server::NO_CODE_RETURNED}, {"status", "No player in the answer"}});
            return;
        }
        // The star unwraps the Resettable; the test then asks whether a hook is set. The answer
        // cannot be null here, since a player was read from it.
        if (*s_newUserCreatedServerCallback) (*s_newUserCreatedServerCallback)(*answer);
        if (success) success(answer);
    };
    // The wrapped callback holds its own copy of error, so a failure reported by the queue and an
    // answer without a player reach the same handler.
    return server.QueueRequest(std::move(request), "", error, std::move(wrapped), std::move(cache), 0, -1);
}

// Bypasses requests::Queue, so it has to fill the arguments and pass on the group id and cache
// timeout itself. No method is set, which leaves the default of Request in place.
std::string PlayersRequest::GetUsers(Server& server, const std::string& playerId, const UsersOptions& options,
                                     ErrorCallback error, AnswerCallback success, AnswerCallback cache) {
    Request request;
    request.endpoint = "users";
    request.uriObject = playerId;
    request.ignoreFrozenRequestsFlag = true;
    options.UpdateArgs(request.requestData.args);
    return server.QueueRequest(std::move(request), options.requestGroupId, std::move(error), std::move(success),
                               std::move(cache), options.cacheTimeOut, -1);
}

std::string PlayersRequest::UpdateUser(const std::string& playerId, const UpdateOptions& options, ErrorCallback error,
                                       AnswerCallback success, AnswerCallback cache) {
    Request request;
    request.method = "PUT";
    request.endpoint = "users";
    request.uriObject = playerId;
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

// Uses the same PUT endpoint as UpdateUser but takes the id from the options, so playerID must be
// filled in before the call.
std::string PlayersRequest::UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options,
                                                        ErrorCallback error, AnswerCallback success) {
    Request request;
    request.method = "PUT";
    request.endpoint = "users";
    request.uriObject = options.GetPlayerID();
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), nullptr, std::nullopt, 0);
}

// Unlike UpdateOptions, this writes every entry, empty or not. The member authToken travels under
// the key "facebook_auth_code".
eng::Table PlayersRequest::FBAuthOptions::GeneratePayload() const {
    return eng::Table{{"auth_player_id", authPlayerId},
                      {"facebook_id", facebookId},
                      {"facebook_business_token", businessToken},
                      {"facebook_auth_code", authToken},
                      {"install_id", installId},
                      {"locale", locale},
                      {"game_id", gameId},
                      {"game_edition_id", gameEditionId},
                      {"game_edition_version", gameEditionVersion}};
}

std::string PlayersRequest::FacebookaAuthenticate(const FBAuthOptions& options, ErrorCallback error,
                                                  AnswerCallback success, AnswerCallback cache) {
    Request request;
    request.method = "POST";
    request.endpoint = "users";
    request.action = "facebook-authenticate";
    request.unAuthPayload = options.GeneratePayload();
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache),
                           std::string(), 0);
}

PlayerServer::PlayerServer(IDelegate& delegate) : BaseServer("VxServer.Requests.PlayerServer"), m_delegate(delegate) {}

// Missing entries get fallbacks: a table without "code" and "status" logs "NewPlayerError code:
// -2, status: none". A status that is not a string also becomes "none".
void PlayerServer::NewPlayerError(const ErrorTable& error) {
    const eng::Value* code = error.Find("code");
    const eng::Value* status = error.Find("status");
    std::string line = fmt::format("NewPlayerError code: {}, status: {}", code ? code->GetInt(-2) : -2,
                                   status && status->IsString() ? *status->AsString() : std::string("none"));
    eng::Log::Warning("{}", line);
    core::FirebaseManager::LogMessage(line);
    core::FirebaseManager::LogException("NewPlayerError");
    m_delegate.Error();
}

// The callbacks capture this, so the object and its delegate must still exist when the answer
// arrives.
void PlayerServer::CreatePlayer(Server& server, const std::optional<eng::Table>& abGroups, const std::string& locale,
                                const std::string& vendorId) {
    PlayersRequest::CreateUser(
        server, locale, [this](const ErrorTable& e) { NewPlayerError(e); },
        [this](const std::shared_ptr<ResponseObjectHandler>& answer) {
            // Needs no null check: CreateUser lets through only answers with a player, and the
            // cache callback, which skips that test, is null here.
            m_delegate.PlayerCreated(answer->GetHitFromIndex<Player>(0));
        },
        nullptr, abGroups, vendorId);
}

// The id goes out twice, as the URI object and as the single entry of player_ids.
void PlayerServer::GetPlayer(Server& server, const std::string& playerId) {
    PlayersRequest::UsersOptions options;
    options.playerIDs = {playerId};
    PlayersRequest::GetUsers(
        server, playerId, options, [this](const ErrorTable&) { m_delegate.Error(); },
        [this](const std::shared_ptr<ResponseObjectHandler>& answer) {
            // A success without a player is reported as an error, so the delegate hears back in
            // both cases.
            if (auto player = answer ? answer->GetHitFromIndex<Player>(0) : nullptr)
                m_delegate.HandlePlayer(player, answer);
            else
                m_delegate.Error();
        },
        nullptr);
}

// Shared path of the single-field updates. Success with a player ends in HandlePlayer, a failed
// request in Error; a success without a player calls neither.
void PlayerServer::Update(const std::string& playerId, PlayersRequest::UpdateOptions options) {
    PlayersRequest::UpdateUser(
        playerId, options, [this](const ErrorTable&) { m_delegate.Error(); },
        [this](const std::shared_ptr<ResponseObjectHandler>& answer) {
            if (auto player = answer ? answer->GetHitFromIndex<Player>(0) : nullptr)
                m_delegate.HandlePlayer(player, answer);
        },
        nullptr);
}

// Fills one field and leaves the others empty, which is how UpdateOptions knows to send just that
// one.
void PlayerServer::UpdatePlayer(const std::string& playerId, const std::string& countryCode) {
    PlayersRequest::UpdateOptions options;
    options.countryCode = countryCode;
    Update(playerId, options);
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& playerId, const std::string& advertisingId) {
    PlayersRequest::UpdateOptions options;
    options.advertisingID = advertisingId;
    Update(playerId, options);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& playerId, const std::string& vendorId) {
    PlayersRequest::UpdateOptions options;
    options.vendorID = vendorId;
    Update(playerId, options);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& playerId, const std::string& token) {
    PlayersRequest::UpdateOptions options;
    options.notificationToken = token;
    Update(playerId, options);
}

// The result is dropped: both callbacks are empty and the delegate is not told. A null acquisition
// is allowed and sends an empty table.
void PlayerServer::UpdateAcquisition(const std::string& playerId, std::shared_ptr<Player::Acquisition> acquisition) {
    PlayersRequest::UpdatePlayerAcquisitionDataOptions options;
    options.playerID = playerId;
    options.acquisition = std::move(acquisition);
    PlayersRequest::UpdatePlayerAcquisitionData(
        options, [](const ErrorTable&) {}, [](const std::shared_ptr<ResponseObjectHandler>&) {});
}

}  // namespace backend
