#!/usr/bin/env python3
"""A throw-away FTP server for the upload tests.

Usage: ftp_test_server.py ROOT USER PASSWORD PERMISSIONS

Listens on 127.0.0.1 at a free port, prints that port on its first line and serves one user whose
login folder is ROOT (PERMISSIONS as pyftpdlib spells them: "elradfmw" may write, "elr" may not).
Ends when its standard input closes, so it never outlives the test, and after two minutes at most.
"""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password, permissions = sys.argv[1:5]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm=permissions)

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0  # answer a wrong password at once
    Handler.banner = "Testserver bereit"

    # Quiet: nobody reads the log, and a full pipe would stall the server.
    logging.basicConfig(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)

    def end_with_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=end_with_stdin, daemon=True).start()
    threading.Timer(120, lambda: os._exit(2)).start()
    server.serve_forever(timeout=0.2, handle_exit=False)


if __name__ == "__main__":
    main()
