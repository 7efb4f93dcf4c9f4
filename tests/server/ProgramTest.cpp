/*
 * Runs the server as a real child process to check what needs a whole program: data that outlives
 * a kill, exit codes, and HTTPS. Devices talk to it through the address it printed at start. Two
 * runs share nothing but their data folder, so what the second one knows was read from disk.
 */
#include <openssl/pem.h>

#include "server/ServerProcess.h"
#include "server/backend/BackendFixture.h"

namespace Server {
namespace {

// One PEM file with a fresh key and its self-signed certificate.
void WriteCertificate(const std::filesystem::path& path) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the dates and the public key, so signing has to come after both are
    // set.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    // No cipher is given, so the key is written unencrypted and can be loaded without a
    // passphrase.
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST(ServerProgram, AnAcknowledgedWriteSurvivesBeingKilledAndTerminationIsClean) {
    const Engine::TemporaryFolder folder;
    ServerProcess first(folder.Path() / "new");
    ASSERT_THAT(first.Url(), testing::StartsWith("http://127.0.0.1:"));
    Device player = Device{first.Url()}.LoggedIn();
    ASSERT_EQ(player.Upload("acknowledged").status, 200);
    // SIGKILL leaves the process no chance to flush anything, so the upload must have been stored
    // before its 200 was sent.
    EXPECT_EQ(first.Stop(SIGKILL), -1);

    ServerProcess second(folder.Path() / "new");
    // The port is new but the token is kept, so the download also proves that logins outlast the
    // process.
    player.url = second.Url();
    EXPECT_EQ(player.Download(), "acknowledged");
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

TEST(ServerProgram, ServesHttpsWithACertificateAndWillNotStartWithABadOne) {
    const Engine::TemporaryFolder folder;
    const std::string pem = folder.Path() / "tls.pem";
    const std::vector<std::string> options{"--tls-cert", pem, "--tls-key", pem};
    // The PEM file doesn't exist yet. A server that gives up prints no address, which reads as an
    // empty URL.
    EXPECT_EQ(ServerProcess(folder.Path(), options).Url(), "");

    WriteCertificate(pem);
    const ServerProcess server(folder.Path(), options);
    ASSERT_THAT(server.Url(), testing::StartsWith("https://"));
    EXPECT_EQ(Device{"http" + server.Url().substr(5)}.Get("current-wsc-id").status, 0);
    const Device player = Device{server.Url()}.LoggedIn();
    const std::string save(500'000, 's');
    player.Upload(save);
    EXPECT_TRUE(player.Download() == save);
}

}  // namespace
}  // namespace Server
