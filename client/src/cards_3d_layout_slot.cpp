// The loaded client's layout object: a slot of the module object, handed the frame's hold of the
// host's message delivery.
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"

namespace client {

cards_3d_layout& get_cards_3d_layout() {
  return client_module::get().slot<cards_3d_layout>([](client_module&) {
    auto layout = std::make_unique<cards_3d_layout>();
    layout->setMessageHold({[] { get_frame_tools().pause_message(); },
                            [] {
                              // A flight landing while its client is unloaded has no hold to give back.
                              client_module* module = client_module::current();
                              if (frame_tools* tools = module ? module->find<frame_tools>() : nullptr) {
                                tools->restore_message();
                              }
                            }});
    return layout;
  });
}

}  // namespace client
