#!/usr/bin/python3
"""Serves a folder by FTP on a free loopback port, and prints that port once it listens.

It stands in for the firmware server in the demo, the tests and the benchmark. Anonymous logons may read.
"""

import argparse
import datetime
import ipaddress
import logging
import os
import sys
import threading

from pyftpdlib import handlers
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer

HOST = "127.0.0.1"


class ActiveConnector(handlers.ActiveDTP):
    """Lets go of the descriptor that it hands on. pyftpdlib 1.5.7 keeps the number, and later stops
    listening to whichever connection has got that number since."""

    def handle_connect(self):
        super().handle_connect()
        self._fileno = None


def write_certificate(path):
    """Writes a new key, and a self-signed certificate that names HOST and nothing else."""
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec

    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(x509.NameOID.COMMON_NAME, "Test FTP server")])
    now, day = datetime.datetime.now(datetime.timezone.utc), datetime.timedelta(days=1)
    certificate = (
        x509.CertificateBuilder(name, name, key.public_key(), x509.random_serial_number(), now - day, now + day)
        .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address(HOST))]), False)
        .sign(key, hashes.SHA256())
    )
    pem = serialization.Encoding.PEM
    with open(path, "wb") as file:
        file.write(certificate.public_bytes(pem))
        file.write(key.private_bytes(pem, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))


NAMES = b"ZMR700FP0100.hex\r\n" * 4096
LONG_NAMES_BLOCKS = 242  # 17 MiB, a little past the listing bound of 16 MiB
FILE_PIECE = b":" * 65536
ENDLESS_FILE_CAP = 64 << 20  # spares the disk of a client that does not stop


def send_names(handler, path, blocks):
    names = (NAMES for _ in blocks)
    handler.push_dtp_data(handlers.BufferedIteratorProducer(names), isproducer=True, cmd="NLST")
    return path


def send_endless_file(handler, path):
    """Prints how many bytes went out before the client stopped the transfer."""

    def pieces():
        sent = 0
        try:
            while sent < ENDLESS_FILE_CAP:
                sent += len(FILE_PIECE)
                yield FILE_PIECE
        finally:
            print(sent, flush=True)

    handler.push_dtp_data(handlers.BufferedIteratorProducer(pieces()), isproducer=True, cmd="RETR")
    return path


def exit_at_end_of_input():
    sys.stdin.read()
    os._exit(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", help="the folder to serve")
    parser.add_argument("--user", nargs=2, metavar=("NAME", "PASSWORD"), help="an account that may write too")
    parser.add_argument("--no-anonymous", action="store_true", help="refuse anonymous logons")
    parser.add_argument("--tls", metavar="FILE", help="demand TLS, with a new certificate written to FILE")
    parser.add_argument("--until-eof", action="store_true", help="stop when standard input is closed")
    parser.add_argument("--no-size", action="store_true", help="answer SIZE as unknown, as some servers do")
    parser.add_argument("--endless-names", action="store_true", help="answer NLST with names without end")
    parser.add_argument("--long-names", action="store_true", help="answer NLST with 17 MiB of names")
    parser.add_argument(
        "--endless-files", action="store_true", help="answer RETR with bytes without end, up to 64 MiB"
    )
    options = parser.parse_args()

    handler = handlers.FTPHandler
    if options.tls:
        write_certificate(options.tls)
        handler = handlers.TLS_FTPHandler
        handler.certfile = options.tls
        handler.tls_control_required = handler.tls_data_required = True
    if options.no_size or options.endless_files:
        handler.proto_cmds = {verb: cells for verb, cells in handler.proto_cmds.items() if verb != "SIZE"}
    if options.endless_names:
        handler.ftp_NLST = lambda session, path: send_names(session, path, iter(int, 1))
    if options.long_names:
        handler.ftp_NLST = lambda session, path: send_names(session, path, range(LONG_NAMES_BLOCKS))
    if options.endless_files:
        handler.ftp_RETR = send_endless_file
    handler.active_dtp = ActiveConnector
    handler.auth_failed_timeout = 0
    handler.authorizer = DummyAuthorizer()
    if not options.no_anonymous:
        handler.authorizer.add_anonymous(options.root)
    if options.user:
        handler.authorizer.add_user(*options.user, options.root, perm="elradfmwMT")

    logging.basicConfig(level=logging.ERROR)
    server = FTPServer((HOST, 0), handler)
    if options.until_eof:
        threading.Thread(target=exit_at_end_of_input, daemon=True).start()
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
