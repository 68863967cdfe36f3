"""A local SMTP submission server for the mail tests.

Usage: smtp_server.py OUTDIR SECONDS CERT KEY USER PASSWORD

Requires STARTTLS and authentication. Each received message is parsed with Python's own email
package (an oracle independent of the client) into OUTDIR/message-N/: raw.eml, envelope.json,
parsed.json and attachment-K.bin. The server listens on a port of 127.0.0.1 the system picks;
OUTDIR/ready appears once it listens and holds that port number. The server stops by itself
after SECONDS.
"""

import email
import email.policy
import json
import os
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class PickedPortController(Controller):
    """Listens on port 0, so the system picks a free port and nothing else can take it between
    choosing and binding; the controller's own check then connects to the port it got."""

    def _trigger_server(self):
        self.port = self.server.sockets[0].getsockname()[1]
        super()._trigger_server()


def main():
    outdir, seconds, cert, key, user, password = sys.argv[1:7]
    counter = [0]

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            counter[0] += 1
            folder = os.path.join(outdir, "message-%d" % counter[0])
            os.makedirs(folder + ".tmp")
            raw = envelope.original_content
            with open(os.path.join(folder + ".tmp", "raw.eml"), "wb") as f:
                f.write(raw)
            with open(os.path.join(folder + ".tmp", "envelope.json"), "w") as f:
                json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos}, f)
            message = email.message_from_bytes(raw, policy=email.policy.default)
            parsed = {"subject": str(message["subject"]), "to": str(message["to"]),
                      "date": str(message["date"] or ""), "message_id": str(message["message-id"] or ""),
                      "body": "", "attachments": []}
            body = message.get_body(preferencelist=("plain",))
            if body is not None:
                parsed["body"] = body.get_content()
            for index, part in enumerate(message.iter_attachments()):
                name = "attachment-%d.bin" % index
                with open(os.path.join(folder + ".tmp", name), "wb") as f:
                    f.write(part.get_payload(decode=True))
                parsed["attachments"].append({"filename": part.get_filename(),
                                              "content_type": part.get_content_type(), "file": name})
            with open(os.path.join(folder + ".tmp", "parsed.json"), "w") as f:
                json.dump(parsed, f)
            # Whole folders only: the test never sees a message half written.
            os.rename(folder + ".tmp", folder)
            return "250 Message accepted"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user.encode()
              and auth_data.password == password.encode())
        # handled=False makes the server answer 535; the default leaves the client waiting.
        return AuthResult(success=ok, handled=False)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    controller = PickedPortController(Handler(), hostname="127.0.0.1", port=0,
                                      tls_context=context, require_starttls=True,
                                      auth_required=True, authenticator=authenticator)
    controller.start()
    # Written whole, then renamed: the test never reads a port half written.
    ready = os.path.join(outdir, "ready")
    with open(ready + ".tmp", "w") as f:
        f.write("%d\n" % controller.port)
    os.rename(ready + ".tmp", ready)
    try:
        time.sleep(float(seconds))
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
