#pragma once
// The mail that the invitation rules send: its title and button are shared, its body is not.
#include <string>

#include "client/activity/src/server_ctx.h"

namespace activity {

inline void send_invitation_mail(server_ctx& ctx, const std::string& body) {
  ctx.user.SendMail("邀请有奖", body, engine::Json::array(),
                    {{"btn_name", "立即前往"}, {"btn_action", "open:27"}, {"expires", 1641225600}});
}

}  // namespace activity
