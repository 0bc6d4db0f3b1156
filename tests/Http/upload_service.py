#!/usr/bin/env python3
"""A stand-in for the hosting service, for the upload tests.

Serves HTTP/1.1 over TLS on 127.0.0.1 at a free port, with a throwaway certificate made
by openssl in FOLDER. Writes the port to FOLDER/port once it listens. Each request to
the upload endpoint is logged as FOLDER/request-N.txt, one "name:value" line each for
the method, path, content type, body length, query keys in order and every decoded query
value; a POST body is kept as FOLDER/body-N.bin. The answer is
chosen by the name in FOLDER/answer, read at every request ("ok" when there is none).
Ends by itself after --deadline seconds.
"""

import argparse
import os
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ENDPOINT = "/handler/upload.ashx"


def make_certificate(folder, name):
    key = os.path.join(folder, "key.pem")
    cert = os.path.join(folder, "cert.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=upload test",
         "-addext", "subjectAltName=" + name],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = ""
    lock = threading.Lock()
    count = 0

    def log_message(self, *args):
        pass

    def answer_name(self):
        try:
            with open(os.path.join(self.folder, "answer")) as f:
                return f.read().strip() or "ok"
        except OSError:
            return "ok"

    def record(self, body):
        parsed = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qsl(parsed.query, keep_blank_values=True, encoding="utf-8",
                                       errors="strict")
        with Handler.lock:
            Handler.count += 1
            number = Handler.count
            if self.command == "POST":
                with open(os.path.join(self.folder, "body-%d.bin" % number), "wb") as f:
                    f.write(body)
            lines = ["method:" + self.command, "path:" + parsed.path,
                     "content-type:" + self.headers.get("Content-type", ""),
                     "body:%d" % len(body), "keys:" + ",".join(k for k, _ in query)]
            lines += ["%s:%s" % pair for pair in query]
            name = os.path.join(self.folder, "request-%d.txt" % number)
            with open(name + ".tmp", "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            os.rename(name + ".tmp", name)

    def send(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def handle_request(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        if urllib.parse.urlsplit(self.path).path != ENDPOINT:
            self.send(404, b"")
            return
        self.record(body)
        port = self.server.server_address[1]
        share = "https://127.0.0.1:%d/t/7" % port
        name = self.answer_name()
        answers = {
            "ok": "State:1,ShareUrl:%s,Nickname:Nick" % share,
            "state3": "State:3,ShareUrl:%s,Nickname:Nick:Name" % share,
            "noshare": "State:1,Nickname:Nick",
            "201": "State:201",
            "202": "State:202",
            "json": '{"State":"1","ShareUrl":"%s","Nickname":"Nick"}' % share,
            "commaspace": "Nickname:Nick, State:1, ShareUrl:%s" % share,
        }
        if name in answers:
            self.send(200, answers[name].encode("utf-8"))
        elif name == "long":
            self.send(200, ("State:1,Nickname:" + "N" * (2 << 20)).encode("utf-8"))
        elif name == "garbage":
            self.send(200, b"\x00\xffno answer here\xfe")
        elif name == "500":
            self.send(500, b"State:1")
        elif name == "cut":
            whole = ("State:1,ShareUrl:%s" % share).encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Length", str(len(whole) + 100))
            self.end_headers()
            self.wfile.write(whole[:9])
            self.wfile.flush()
            self.close_connection = True
        elif name == "silence":
            time.sleep(3600)
        else:
            self.send(400, b"unknown answer")

    def do_GET(self):
        self.handle_request()

    def do_POST(self):
        self.handle_request()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--name", default="IP:127.0.0.1",
                        help="subjectAltName of the certificate")
    parser.add_argument("--deadline", type=float, default=120)
    args = parser.parse_args()

    Handler.folder = args.folder
    cert, key = make_certificate(args.folder, args.name)
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    # A client that refuses the certificate fails its handshake; that is not our error.
    server.handle_error = lambda request, address: None

    timer = threading.Timer(args.deadline, lambda: os._exit(0))
    timer.daemon = True
    timer.start()

    port_file = os.path.join(args.folder, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
