// Keeps the client library non-empty until its first sources land.
namespace client {
int placeholder() { return 0; }
}  // namespace client
